// The program: the platform on Qt, the world of the system over it, and its start routine.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "app/start_program.h"
#include "embedded_documentation.h"
#include "platform/qt/qt_platform.h"
#include "platform/sodium/sodium_cipher.h"
#include "world/world.h"

int main(int argc, char** argv) {
  if (!velmora::qt::displayNamed()) {
    std::fputs(
        "velmora: needs a graphical display, but neither DISPLAY nor WAYLAND_DISPLAY is set\n",
        stderr);
    return EXIT_FAILURE;
  }
  velmora::qt::prepareBeforeApplication();
  QApplication application(argc, argv);

  // Folders whose paths cannot be carried faithfully, or that others could reach, would let the
  // pages we show go elsewhere or be swapped; this run keeps its own slot of the temporary folder
  // until it ends.
  const velmora::qt::StartFolders folders =
      velmora::qt::prepareFolders(QCoreApplication::applicationDirPath());
  if (!folders.fault.isEmpty()) {
    QMessageBox box(QMessageBox::Critical, QString(), folders.fault, QMessageBox::Ok);
    box.exec();
    return EXIT_FAILURE;
  }

  velmora::platform::SodiumCipher cipher;
  velmora::qt::QtPlatform platform(folders.temporary, folders.program, cipher);
  velmora::app::World world(platform.platform(), velmora::documentation::EmbeddedDocumentation());
  velmora::app::StartProgram(world);
}
