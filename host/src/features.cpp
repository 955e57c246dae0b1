#include "qorvel/host/features.h"

#include <map>
#include <string>

#include "qorvel/host/vm_scope.h"

namespace {

using Registry = std::map<std::string, qxGateway>;

Registry& registry() { return *foundation::vqm::thisthread::findOrInsert<Registry>(); }

}  // namespace

int wzRegisterFeature(const char* name, int, void (*)(int), qxGateway gateway) {
  return registry().emplace(name, gateway).second ? 1 : 0;
}

qxGateway wzFindFeature(const char* name) {
  const auto found = registry().find(name);
  return found == registry().end() ? nullptr : found->second;
}
