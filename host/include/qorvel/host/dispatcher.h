// The dispatcher, which finds functions on the search path and wants to hear of new files.
#pragma once

#include <stdexcept>
#include <string>

#include "qorvel/host/export.h"

namespace foundation::storage::vfs {

/// An absolute path.
struct AbsoluteIRI {
  std::u16string path;
};

}  // namespace foundation::storage::vfs

namespace Teskaron {
namespace current_working_folder {

/// There is no current folder to make a path absolute against.
class QORVEL_HOST_API FailedToAbsolutizeException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The current folder of the process.
struct QORVEL_HOST_API ICurrentWorkingFolder {
  /// `path` as seen from here. Throws `FailedToAbsolutizeException`.
  foundation::storage::vfs::AbsoluteIRI absolutize(const std::u16string& path) const;
};

}  // namespace current_working_folder

/// Hears of changes on disk.
struct EventManager {
  /// The file that was announced last.
  foundation::storage::vfs::AbsoluteIRI changed_file;
};

/// Keeps what is known of the search path.
struct QORVEL_HOST_API PathManager {
  /// Reads the search path again. The stand-in has none, so nothing happens.
  void Refresh(int flags);
};

namespace PathManagement {

/// Announces that `file` was written.
QORVEL_HOST_API void NotifyUpstreamPathEntriesOfPossibleSpecialSubfolderChangesAndCanonicalize(
    const foundation::storage::vfs::AbsoluteIRI& file, EventManager& events);

}  // namespace PathManagement
}  // namespace Teskaron

/// Holds the path services of one VM scope.
class QORVEL_HOST_API Qdispatcher {
 public:
  /// The dispatcher of the current VM scope.
  static Qdispatcher* getDispatcher();

  Teskaron::current_working_folder::ICurrentWorkingFolder& GetCurrentWorkingFolder() { return folder; }
  Teskaron::EventManager& GetPerQVMEventManager() { return events; }
  Teskaron::PathManager& GetCurrentPathManager() { return paths; }

 private:
  Teskaron::current_working_folder::ICurrentWorkingFolder folder;
  Teskaron::EventManager events;
  Teskaron::PathManager paths;
};
