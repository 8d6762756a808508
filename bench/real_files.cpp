/*
 * Keeps the Qt objects behind a pointer to a type defined here, so users of the header need no Qt.
 */
#include "real_files.h"

#include <QTemporaryDir>

#include "platform/qt/system/qt_files.h"
#include "platform/qt/system/qt_folders.h"

namespace velmora::bench {

struct RealFiles::Parts {
  QTemporaryDir folder;
  qt::QtFiles files;
  // Uses folder.path(), so folder must be declared first.
  qt::QtFolders folders{folder.path() + QLatin1Char('/'), folder.path() + QLatin1Char('/')};
};

RealFiles::RealFiles() : parts_(std::make_unique<Parts>()) {}
RealFiles::~RealFiles() = default;

platform::FileSystem& RealFiles::files() {
  return parts_->files;
}

platform::Folders& RealFiles::folders() {
  return parts_->folders;
}

}  // namespace velmora::bench
