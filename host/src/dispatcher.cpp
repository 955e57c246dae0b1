#include "qorvel/host/dispatcher.h"

#include <filesystem>

#include "qorvel/host/encodings.h"
#include "qorvel/host/vm_scope.h"

namespace Teskaron {

using foundation::storage::vfs::AbsoluteIRI;

AbsoluteIRI current_working_folder::ICurrentWorkingFolder::absolutize(const std::u16string& path) const {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(kv::i18n::ustring_to_utf8(path), error);
  if (error) throw FailedToAbsolutizeException("there is no current folder: " + error.message());
  return {kv::i18n::to_ustring(absolute.lexically_normal().native())};
}

void PathManager::Refresh(int) {}

void PathManagement::NotifyUpstreamPathEntriesOfPossibleSpecialSubfolderChangesAndCanonicalize(const AbsoluteIRI& file,
                                                                                               EventManager& events) {
  events.changed_file = file;
}

}  // namespace Teskaron

Qdispatcher* Qdispatcher::getDispatcher() { return foundation::vqm::thisthread::findOrInsert<Qdispatcher>(); }
