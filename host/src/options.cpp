#include "qorvel/host/options.h"

#include "qorvel/host/vm_scope.h"

inline namespace qorvel_host {
namespace jn::features {
namespace {

util::LanguageOptions& current_options() { return *foundation::vqm::thisthread::findOrInsert<util::LanguageOptions>(); }

}  // namespace

util::LanguageOptions FeatureLang::getCurrentLanguageOptions() { return current_options(); }

void FeatureLang::setCurrentLanguageOptions(const util::LanguageOptions& options) { current_options() = options; }

}  // namespace jn::features
}  // namespace qorvel_host
