#include <algorithm>
#include <filesystem>
#include <utility>

#include "qorvel/host/encodings.h"
#include "qorvel/host/recording_class_system.h"
#include "qorvel/host/vm_scope.h"

namespace qcos {
namespace {

// .../+geo/+flat/@Disc/Disc.q defines geo.flat.Disc.
std::string full_name_of(const std::u16string& file) {
  std::string narrow = kv::i18n::ustring_to_utf8(file);
  std::ranges::replace(narrow, '\\', '/');
  const std::filesystem::path path = narrow;
  std::string name = path.stem();
  std::filesystem::path folder = path.parent_path();
  if (folder.filename().native().starts_with('@')) folder = folder.parent_path();
  for (; folder.filename().native().starts_with('+'); folder = folder.parent_path()) {
    name.insert(0, folder.filename().native().substr(1) + '.');
  }
  return name;
}

ReceivedCall::Argument text(const char* maybe_absent) {
  if (!maybe_absent) return nullptr;
  return std::string(maybe_absent);
}

std::vector<std::string> texts(const char* const* first, int count) { return {first, first + count}; }

}  // namespace

ParserInterface* ParserInterface::getParserInterface() { return &RecordingClassSystem::current(); }

ParserInterface::~ParserInterface() = default;

RecordingClassSystem& RecordingClassSystem::current() {
  return *foundation::vqm::thisthread::findOrInsert<RecordingClassSystem>();
}

std::vector<ReceivedCall> RecordingClassSystem::take_calls() { return std::exchange(calls, {}); }

MemberHandle RecordingClassSystem::receive(ReceivedCall call) {
  calls.push_back(std::move(call));
  return calls.size();
}

ClassInfo* RecordingClassSystem::openClass(const std::u16string& file, int) {
  calls.clear();
  receive({"openClass", {}});
  open_class.full_name = full_name_of(file);
  return &open_class;
}

bool RecordingClassSystem::addSuperclass(ClassInfo**, const char* name) {
  receive({"addSuperclass", {text(name)}});
  return true;
}

MemberHandle RecordingClassSystem::addProperty(ClassInfo**, const char* name, const char* type,
                                               const char* default_value, PropertyKind kind, int, int, int) {
  return receive({"addProperty", {text(name), text(type), text(default_value), static_cast<int>(kind)}});
}

MemberHandle RecordingClassSystem::addMethod(ClassInfo**, const char* name, const char* qualified_name,
                                             int signature_only, int output_count, const char* const*, int input_count,
                                             const char* const*, const char* const* output_names,
                                             const char* const* input_names, int generated) {
  return receive({"addMethod",
                  {text(name), text(qualified_name), signature_only, texts(output_names, output_count),
                   texts(input_names, input_count), generated}});
}

MemberHandle RecordingClassSystem::addEvent(ClassInfo**, const char* name, const char* second_name) {
  return receive({"addEvent", {text(name), text(second_name)}});
}

MemberHandle RecordingClassSystem::addEnumerationMember(ClassInfo**, const char* name, const char* arguments) {
  return receive({"addEnumerationMember", {text(name), text(arguments)}});
}

void RecordingClassSystem::beginEnumeration(ClassInfo**) { receive({"beginEnumeration", {}}); }

void RecordingClassSystem::setClassAttribute(ClassInfo**, const char* name, const char* value) {
  receive({"setClassAttribute", {text(name), text(value)}});
}

void RecordingClassSystem::setPropertyAttribute(ClassInfo**, MemberHandle*, const char* name, const char* value) {
  receive({"setPropertyAttribute", {text(name), text(value)}});
}

void RecordingClassSystem::setMethodAttribute(ClassInfo**, MemberHandle*, const char* name, const char* value) {
  receive({"setMethodAttribute", {text(name), text(value)}});
}

void RecordingClassSystem::setEventAttribute(ClassInfo**, MemberHandle*, const char* name, const char* value) {
  receive({"setEventAttribute", {text(name), text(value)}});
}

void RecordingClassSystem::setEnumerationMemberAttribute(ClassInfo**, MemberHandle*, const char* name,
                                                         const char* value) {
  receive({"setEnumerationMemberAttribute", {text(name), text(value)}});
}

void RecordingClassSystem::closeClass(ClassInfo**, bool sound) { receive({"closeClass", {sound}}); }

bool RecordingClassSystem::validatesClass(const std::string& name) {
  receive({"validatesClass", {name}});
  return false;
}

void RecordingClassSystem::noteValidatedClass(const std::string& name, bool has_size, bool has_validators) {
  receive({"noteValidatedClass", {name, has_size, has_validators}});
}

}  // namespace qcos
