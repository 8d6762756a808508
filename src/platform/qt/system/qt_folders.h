#pragma once
#include <QString>

#include "platform/qt/system/instance_slot.h"
#include "platform/services.h"

namespace velmora::qt {

// Where a private temporary folder may be, and whether an existing one is safe to use.
struct TemporaryFolderCheck {
  QString path;   // native, settled, ending with "/"
  QString fault;  // empty when the folder is fine (made now if it was missing)
};

// $XDG_RUNTIME_DIR/velmora/ when that is set, else ${TMPDIR:-/tmp}/velmora-<uid>/, settled; made
// 0700; refused before anything is made when its path does not survive the Windows form, and
// refused when it is a symlink, not a directory, not ours, or open to group or others.
TemporaryFolderCheck prepareTemporaryFolder();

// The folders of one run, settled and checked before anything is written.
struct StartFolders {
  QString temporary;  // native, ending with "/": this instance's own slot of the private folder
  QString program;    // native, ending with "/"
  QString fault;      // empty when both can be used; otherwise what to tell the user
  InstanceSlot slot;  // to be kept while the program runs
};

StartFolders prepareFolders(const QString& programFolder);

class QtFolders final : public platform::Folders {
 public:
  // Native folders, settled; both end with "/".
  QtFolders(QString temporaryFolder, QString programFolder);
  std::string temporaryFolder() override;
  std::string windowsFolder() override;
  std::string programFolder() override;
  std::string shownPath(const std::string& path) override;

 private:
  QString temporary_;
  QString program_;
};

}  // namespace velmora::qt
