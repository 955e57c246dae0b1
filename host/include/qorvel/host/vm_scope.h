// VM scopes and their singletons. Every thread starts in a scope of its own, so threads share nothing.
#pragma once

#include <cstddef>
#include <memory>

#include "qorvel/host/export.h"

struct _memory_context;

namespace foundation::vqm {

namespace scope {
struct Qvm;
}

/// Opens a fresh VM scope on this thread for as long as it lives. Scopes nest. The scope's singletons, and with them
/// all names interned in it, die with this object.
class QORVEL_HOST_API FreshScope {
 public:
  /// `memory` becomes the scope's memory context and must outlive it; null stands for one over `malloc`.
  explicit FreshScope(_memory_context* memory = nullptr);
  ~FreshScope();
  FreshScope(const FreshScope&) = delete;
  FreshScope& operator=(const FreshScope&) = delete;

 private:
  std::unique_ptr<scope::Qvm> own;
  scope::Qvm* outer;
};

/// An object of any type together with its deleter.
using OwnedSingleton = std::unique_ptr<void, void (*)(void*)>;

template <class Scope>
struct Detail;

/// The singleton store of the current VM scope. Singletons are destroyed in the reverse order of their insertion.
template <>
struct QORVEL_HOST_API Detail<scope::Qvm> {
  /// A slot that no other type uses, the same in every scope.
  static std::size_t getNextID();
  /// What the slot holds, or null.
  static void* find(std::size_t slot);
  /// What the slot holds, after storing `candidate` if it was empty.
  static void* findOrInsert(std::size_t slot, OwnedSingleton candidate);
};

namespace thisthread {

/// The current scope's one `Singleton`, made on first use; `deleter` destroys it with the scope.
template <class Singleton>
Singleton* findOrInsert(void (*deleter)(void*)) {
  using Store = Detail<scope::Qvm>;
  static const std::size_t slot = Store::getNextID();
  void* stored = Store::find(slot);
  return static_cast<Singleton*>(stored ? stored : Store::findOrInsert(slot, {new Singleton, deleter}));
}

/// The same, destroyed with `delete`.
template <class Singleton>
Singleton* findOrInsert() {
  return findOrInsert<Singleton>([](void* object) { delete static_cast<Singleton*>(object); });
}

}  // namespace thisthread
}  // namespace foundation::vqm
