// What generated property code knows about the built-in classes.
#pragma once

#include <set>
#include <string>

#include "qorvel/parser/export.h"

/// The classes for which a property without a default value is filled with zeros. `S` is `std::string` or
/// `std::u16string`. The set is built once, and lives as long as the library.
template <class S>
QORVEL_PARSER_API const std::set<S>& get_classes_with_default_scalar_value_zero();
