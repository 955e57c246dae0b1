// The values that gateway functions take and return, and the errors of a wrong call.
#pragma once

#include <boost/variant/variant.hpp>
#include <string>

#include "qorvel/host/export.h"

/// A value of the language. The stand-in knows texts and logical scalars.
struct qxArray_tag {
  boost::variant<std::u16string, bool> value;
};

/// A function that programs can call. The caller owns the inputs, and afterwards the outputs.
using qxGateway = void (*)(int nlhs, qxArray_tag** plhs, int nrhs, qxArray_tag** prhs);

/// The errors that are raised by number.
enum qxErrorMessage { qxErrEmptyPath = 15 };

namespace matrix {

/// The text of a character array. Raises "QORVEL:string" for any other value.
QORVEL_HOST_API std::u16string get_ustring(const qxArray_tag* array);

namespace detail {

/// Raises "QORVEL:maxlhs": too many outputs.
[[noreturn]] QORVEL_HOST_API void error_maxlhs();
/// Raises "QORVEL:maxrhs": too many inputs.
[[noreturn]] QORVEL_HOST_API void error_maxrhs();
/// Raises "QORVEL:minrhs": too few inputs.
[[noreturn]] QORVEL_HOST_API void error_minrhs();

namespace noninlined::qx_array_api {

/// Whether `array` is a character array.
QORVEL_HOST_API bool qxIsChar(const qxArray_tag* array);
/// A new logical scalar, to be given back with `qxDestroyArray`.
QORVEL_HOST_API qxArray_tag* qxCreateLogicalScalar(bool value);
/// Destroys an array that the host made.
QORVEL_HOST_API void qxDestroyArray(qxArray_tag* array);
/// Raises the error with that number.
[[noreturn]] QORVEL_HOST_API void qxErrMsg(qxErrorMessage error);

}  // namespace noninlined::qx_array_api
}  // namespace detail
}  // namespace matrix
