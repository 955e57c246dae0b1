// The class system, as the parser sees it.
#pragma once

#include <cstdint>
#include <string>

#include "qorvel/host/export.h"

namespace qcos {

/// The record of a class that is being defined. It belongs to the class system.
struct ClassInfo {
  std::string full_name;
};

/// Stands for one member of a class.
using MemberHandle = std::uintptr_t;

/// How a property is declared.
enum class PropertyKind : std::int32_t { Untyped = 0, ClassOnly = 1, SizeOrValidators = 2 };

/// Receives a class piece by piece. Texts are NUL-terminated, null when absent, and valid during the call only.
/// A call refuses by throwing an `IUserException`; the class is then never closed.
class QORVEL_HOST_API ParserInterface {
 public:
  /// The class system of the current VM scope.
  static ParserInterface* getParserInterface();
  virtual ~ParserInterface();

  /// Begins the class that a file defines. Never returns null.
  virtual ClassInfo* openClass(const std::u16string& file, int flags) = 0;
  /// Returns whether the superclass is accepted.
  virtual bool addSuperclass(ClassInfo** cls, const char* name) = 0;
  /// `default_value` is source text. The last three arguments are always 1, 0 and 0.
  virtual MemberHandle addProperty(ClassInfo** cls, const char* name, const char* type, const char* default_value,
                                   PropertyKind kind, int, int, int) = 0;
  /// The arrays of types hold one null for each name.
  virtual MemberHandle addMethod(ClassInfo** cls, const char* name, const char* qualified_name, int signature_only,
                                 int output_count, const char* const* output_types, int input_count,
                                 const char* const* input_types, const char* const* output_names,
                                 const char* const* input_names, int generated) = 0;
  /// `second_name` is the name in parentheses after the event's.
  virtual MemberHandle addEvent(ClassInfo** cls, const char* name, const char* second_name) = 0;
  /// `arguments` is source text.
  virtual MemberHandle addEnumerationMember(ClassInfo** cls, const char* name, const char* arguments) = 0;
  /// Comes before the members of each enumeration block.
  virtual void beginEnumeration(ClassInfo** cls) = 0;

  /// The value of an attribute is source text.
  virtual void setClassAttribute(ClassInfo** cls, const char* name, const char* value) = 0;
  virtual void setPropertyAttribute(ClassInfo** cls, MemberHandle* member, const char* name, const char* value) = 0;
  virtual void setMethodAttribute(ClassInfo** cls, MemberHandle* member, const char* name, const char* value) = 0;
  virtual void setEventAttribute(ClassInfo** cls, MemberHandle* member, const char* name, const char* value) = 0;
  virtual void setEnumerationMemberAttribute(ClassInfo** cls, MemberHandle* member, const char* name,
                                             const char* value) = 0;

  /// Ends the class; `sound` is false when it had an error.
  virtual void closeClass(ClassInfo** cls, bool sound) = 0;

  /// Whether the host itself checks the values of properties declared with this class.
  virtual bool validatesClass(const std::string& name) = 0;
  /// Tells of a property for whose class `validatesClass` said yes.
  virtual void noteValidatedClass(const std::string& name, bool has_size, bool has_validators) = 0;
};

}  // namespace qcos
