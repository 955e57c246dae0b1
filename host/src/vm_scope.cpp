#include "qorvel/host/vm_scope.h"

#include <atomic>
#include <utility>
#include <vector>

#include "qorvel/host/memory.h"

namespace foundation::vqm {
namespace {

// It has no state, so all scopes can use it, and a parser can still be destroyed after its thread has ended.
_memory_context malloc_context;

}  // namespace

struct scope::Qvm {
  explicit Qvm(_memory_context* context = nullptr) : memory(context ? context : &malloc_context) {}
  Qvm(const Qvm&) = delete;
  Qvm& operator=(const Qvm&) = delete;
  ~Qvm() { destroy_singletons(); }

  // A singleton may still use the ones that were made before it.
  void destroy_singletons() {
    while (!owned.empty()) {
      const auto [slot, singleton] = std::move(owned.back());
      owned.pop_back();
      by_slot[slot] = nullptr;
    }
  }

  _memory_context* memory;
  std::vector<void*> by_slot;
  std::vector<std::pair<std::size_t, OwnedSingleton>> owned;
};

namespace {

thread_local scope::Qvm* current = nullptr;

[[gnu::noinline]] scope::Qvm* scope_of_thread() {
  thread_local scope::Qvm own;
  return &own;
}

scope::Qvm& current_scope() {
  if (!current) current = scope_of_thread();
  return *current;
}

}  // namespace

FreshScope::FreshScope(_memory_context* memory)
    : own(std::make_unique<scope::Qvm>(memory)), outer(std::exchange(current, own.get())) {}

FreshScope::~FreshScope() {
  own->destroy_singletons();
  current = outer;
}

std::size_t Detail<scope::Qvm>::getNextID() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void* Detail<scope::Qvm>::find(std::size_t slot) {
  const std::vector<void*>& by_slot = current_scope().by_slot;
  return slot < by_slot.size() ? by_slot[slot] : nullptr;
}

void* Detail<scope::Qvm>::findOrInsert(std::size_t slot, OwnedSingleton candidate) {
  if (void* stored = find(slot)) return stored;
  scope::Qvm& store = current_scope();
  if (slot >= store.by_slot.size()) store.by_slot.resize(slot + 1);
  return store.by_slot[slot] = store.owned.emplace_back(slot, std::move(candidate)).second.get();
}

}  // namespace foundation::vqm

_memory_context* hxGetMemoryContext() { return foundation::vqm::current_scope().memory; }
