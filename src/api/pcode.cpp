#include "qorvel/parser/pcode.h"

#include "qorvel/host/arrays.h"
#include "qorvel/host/dispatcher.h"
#include "text/pcode/envelope.h"
#include "text/pcode/writer.h"

namespace {

std::u16string path_argument(const qxArray_tag* argument) {
  std::u16string path = matrix::get_ustring(argument);
  if (path.empty()) matrix::detail::noninlined::qx_array_api::qxErrMsg(qxErrEmptyPath);
  return path;
}

void announce_new_file(const std::u16string& path) {
  Qdispatcher& dispatcher = *Qdispatcher::getDispatcher();
  Teskaron::PathManagement::NotifyUpstreamPathEntriesOfPossibleSpecialSubfolderChangesAndCanonicalize(
      dispatcher.GetCurrentWorkingFolder().absolutize(path), dispatcher.GetPerQVMEventManager());
  dispatcher.GetCurrentPathManager().Refresh(0);
}

}  // namespace

void qps_makepfile(int nlhs, qxArray_tag**, int nrhs, qxArray_tag** prhs) {
  if (nlhs > 0) matrix::detail::error_maxlhs();
  if (nrhs > 2) matrix::detail::error_maxrhs();
  if (nrhs < 2) matrix::detail::error_minrhs();
  const std::u16string source_path = path_argument(prhs[0]);
  const std::u16string pcode_path = path_argument(prhs[1]);
  q_parser_ns::write_pfile(source_path, pcode_path);
  announce_new_file(pcode_path);
}

bool isValidNewPfileVersion(char* header) {
  return q_parser_ns::has_known_new_version({header, q_parser_ns::pfile_header_size});
}
