#pragma once
#include <QString>

#include "platform/services.h"

namespace velmora::qt {

// Where a private temporary folder may be, and whether an existing one is safe to use.
struct TemporaryFolderCheck {
  QString path;   // native, ending with "/"
  QString fault;  // empty when the folder is fine (made now if it was missing)
};

// $XDG_RUNTIME_DIR/velmora/ when that is set, else ${TMPDIR:-/tmp}/velmora-<uid>/; made 0700;
// refused when it is a symlink, not a directory, not ours, or open to group or others.
TemporaryFolderCheck prepareTemporaryFolder();

class QtFolders final : public platform::Folders {
 public:
  // Native folders; both end with "/".
  QtFolders(QString temporaryFolder, QString programFolder);
  std::string temporaryFolder() override;
  std::string windowsFolder() override;
  std::string programFolder() override;

 private:
  QString temporary_;
  QString program_;
};

}  // namespace velmora::qt
