// The identifiers that generated code names. The host has their texts when the code runs.
#pragma once

#include <array>

namespace q_parser_ns::error_id {

// The situation in which a property failed. Its message wraps the property, the class and the detail.
inline constexpr auto illegal_explicit_default = "QORVEL:type:IllegalExplicitDefaultValue";
inline constexpr auto setting_property = "QORVEL:type:ErrorSettingProperty";
inline constexpr auto validating_implicit_default = "QORVEL:type:ErrorValidatingImplicitDefaultValue";
inline constexpr auto coercing_implicit_default = "QORVEL:type:ErrorCoercingImplicitDefaultValue";

// What is raised.
inline constexpr auto invalid_input_size = "QORVEL:type:InvalidInputSize";
inline constexpr auto invalid_input_class = "QORVEL:type:InvalidInputClass";
inline constexpr auto default_value_required = "QORVEL:class:DefaultPropertyValueRequired";
inline constexpr auto invalid_type = "QORVEL:class:InvalidType";
inline constexpr auto unable_to_convert = "QORVEL:UnableToConvert";

// What is caught. The first are the ways in which a conversion or a constructor call fails, in the order of their
// cases.
inline constexpr std::array failed_conversions{unable_to_convert, "QORVEL:invalidConversion", "QORVEL:TooManyOutputs",
                                               "QORVEL:minrhs", "QORVEL:TooManyInputs"};
inline constexpr auto abstract_class = "QORVEL:class:abstract";
inline constexpr auto undefined_class = "QORVEL:undefinedVarOrClass";

// The details.
inline constexpr auto initial_class_mismatch = "QORVEL:type:PropInitialClsMismatch";
inline constexpr auto set_class_mismatch = "QORVEL:type:PropSetClsMismatch";
inline constexpr auto no_default_object = "QORVEL:type:UnableToConstructDefaultObject";
inline constexpr auto abstract_class_needs_default = "QORVEL:type:DefaultPropertyValueRequired";
inline constexpr auto unsupported_class = "QORVEL:type:UnsupportedClassForValidation";
inline constexpr auto unrecognized_class = "QORVEL:type:UnrecognizedClass";
inline constexpr auto class_link = "QORVEL:type:ClassLink";

// The details of a wrong size.
struct SizeMessages {
  const char* scalar;             // (1, 1)
  const char* scalar_compatible;  // (1, :)
  const char* non_scalar;
};
inline constexpr SizeMessages initial_size_mismatch{"QORVEL:type:PropInitialDimMismatchScalar",
                                                    "QORVEL:type:PropInitialDimMismatchScalarCompat",
                                                    "QORVEL:type:PropInitialDimMismatchNonScalar"};
inline constexpr SizeMessages set_size_mismatch{"QORVEL:type:PropSetDimMismatchScalar",
                                                "QORVEL:type:PropSetDimMismatchScalarCompat",
                                                "QORVEL:type:PropSetDimMismatchNonScalar"};

}  // namespace q_parser_ns::error_id
