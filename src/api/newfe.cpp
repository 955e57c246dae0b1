#include "qorvel/parser/newfe.h"

#include "diagnostics/messages.h"
#include "qorvel/host/features.h"

namespace q_parser_ns {
namespace {

// state = newfe(), or previous = newfe('on')
void newfe_gateway(int nlhs, qxArray_tag** plhs, int nrhs, qxArray_tag** prhs) {
  using namespace matrix::detail;
  using namespace noninlined::qx_array_api;
  if (nlhs > 1) error_maxlhs();
  if (nrhs > 1) error_maxrhs();
  if (nrhs < 0) error_minrhs();

  const bool previous = FeatureNewfe::isEnabled();
  if (nrhs == 1) {
    if (!qxIsChar(prhs[0])) qxErrMsgId(legacy::string());
    FeatureNewfe::setEnabled(matrix::get_ustring(prhs[0]) == u"on");
  }
  plhs[0] = qxCreateLogicalScalar(previous);
}

}  // namespace

int FeatureNewfe::registerFeature() { return wzRegisterFeature("newfe", 1, nullptr, newfe_gateway); }

bool FeatureNewfe::setEnabled(bool on) {
  if (!on) {
    throw_message(QORVEL::front_end::FeatureUsageError("As of release 1, feature newfe must always be enabled."));
  }
  return true;
}

void oneTimeQToIrFeaturesInitialization() { FeatureNewfe::registerFeature(); }

}  // namespace q_parser_ns
