// The stand-in's class system.
#pragma once

#include <boost/variant/variant.hpp>
#include <cstddef>
#include <string>
#include <vector>

#include "qorvel/host/class_system.h"
#include "qorvel/host/export.h"

namespace qcos {

/// One call that the class system received, with the arguments that say something about the class.
struct ReceivedCall {
  using Argument = boost::variant<std::nullptr_t, bool, int, std::string, std::vector<std::string>>;

  std::string operation;
  std::vector<Argument> arguments;
};

/// Accepts every superclass and member, validates no class itself, and keeps the calls about the latest class.
/// A class's full name is made of the `+package` folders around its file and the file's stem.
class QORVEL_HOST_API RecordingClassSystem : public ParserInterface {
 public:
  /// The one of the current VM scope, which is what `getParserInterface` returns.
  static RecordingClassSystem& current();

  /// Hands out the calls kept so far, and forgets them.
  std::vector<ReceivedCall> take_calls();

  ClassInfo* openClass(const std::u16string& file, int flags) override;
  bool addSuperclass(ClassInfo** cls, const char* name) override;
  MemberHandle addProperty(ClassInfo** cls, const char* name, const char* type, const char* default_value,
                           PropertyKind kind, int, int, int) override;
  MemberHandle addMethod(ClassInfo** cls, const char* name, const char* qualified_name, int signature_only,
                         int output_count, const char* const* output_types, int input_count,
                         const char* const* input_types, const char* const* output_names,
                         const char* const* input_names, int generated) override;
  MemberHandle addEvent(ClassInfo** cls, const char* name, const char* second_name) override;
  MemberHandle addEnumerationMember(ClassInfo** cls, const char* name, const char* arguments) override;
  void beginEnumeration(ClassInfo** cls) override;
  void setClassAttribute(ClassInfo** cls, const char* name, const char* value) override;
  void setPropertyAttribute(ClassInfo** cls, MemberHandle* member, const char* name, const char* value) override;
  void setMethodAttribute(ClassInfo** cls, MemberHandle* member, const char* name, const char* value) override;
  void setEventAttribute(ClassInfo** cls, MemberHandle* member, const char* name, const char* value) override;
  void setEnumerationMemberAttribute(ClassInfo** cls, MemberHandle* member, const char* name,
                                     const char* value) override;
  void closeClass(ClassInfo** cls, bool sound) override;
  bool validatesClass(const std::string& name) override;
  void noteValidatedClass(const std::string& name, bool has_size, bool has_validators) override;

 protected:
  /// Every operation ends here. Keeps `call`, and returns a handle that no other kept call has.
  virtual MemberHandle receive(ReceivedCall call);

 private:
  ClassInfo open_class;
  std::vector<ReceivedCall> calls;
};

}  // namespace qcos
