#include "qorvel/host/arrays.h"

#include <boost/variant/get.hpp>

#include "host_error.h"

namespace matrix {

std::u16string get_ustring(const qxArray_tag* array) {
  const auto* text = boost::get<std::u16string>(&array->value);
  if (!text) raise_host_error("string");
  return *text;
}

namespace detail {

void error_maxlhs() { raise_host_error("maxlhs"); }
void error_maxrhs() { raise_host_error("maxrhs"); }
void error_minrhs() { raise_host_error("minrhs"); }

namespace noninlined::qx_array_api {

bool qxIsChar(const qxArray_tag* array) { return boost::get<std::u16string>(&array->value) != nullptr; }

qxArray_tag* qxCreateLogicalScalar(bool value) { return new qxArray_tag{value}; }

void qxDestroyArray(qxArray_tag* array) { delete array; }

// The list of numbered errors has one entry.
void qxErrMsg(qxErrorMessage) { raise_host_error("emptyPath"); }

}  // namespace noninlined::qx_array_api
}  // namespace detail
}  // namespace matrix
