// The options of the language.
#pragma once

#include <cstdint>

#include "qorvel/host/export.h"

inline namespace qorvel_host {  // keeps `jn` apart from the function of that name in <cmath>
namespace jn::util {

/// One switch of the language.
enum class Option {
  LoweringInNewFE,                       ///< Hand back trees as written; somebody else lowers them.
  QcosConstructorOptimization,           ///< Constructors receive their object as a first input.
  QcosInheritedConstructors,             ///< A generated constructor passes its inputs to the first superclass.
  QcosSuperclassMethodCallOptimization,  ///< `name@Super` calls a generated name directly.
  NameValuePairs,                        ///< Arguments may be written `name = value`.
};

/// A set of options, empty at first.
class LanguageOptions {
 public:
  /// Whether `option` is on.
  bool isOn(Option option) const { return (bits & bit(option)) != 0; }
  /// Switches `option` on or off.
  void set(Option option, bool on = true) { bits = on ? bits | bit(option) : bits & ~bit(option); }

 private:
  static std::uint64_t bit(Option option) { return std::uint64_t{1} << static_cast<unsigned>(option); }

  std::uint64_t bits = 0;
};

}  // namespace jn::util

namespace jn::features {

/// Keeps the options of the current VM scope.
struct QORVEL_HOST_API FeatureLang {
  /// The options that new parsers get. All are off until the host sets them.
  static util::LanguageOptions getCurrentLanguageOptions();
  /// Replaces them. Parsers that exist keep their own copy.
  static void setCurrentLanguageOptions(const util::LanguageOptions& options);
};

}  // namespace jn::features
}  // namespace qorvel_host
