// The program: the platform on Qt, the world of the system over it, and its start routine.
#include <QApplication>
#include <QMessageBox>

#include "app/start_program.h"
#include "app/world.h"
#include "embedded_documentation.h"
#include "platform/qt/qt_platform.h"
#include "platform/sodium/sodium_cipher.h"

int main(int argc, char** argv) {
  velmora::qt::prepareBeforeApplication();
  QApplication application(argc, argv);

  // A temporary folder that others could reach would let them swap the pages we show.
  const velmora::qt::TemporaryFolderCheck temporary = velmora::qt::prepareTemporaryFolder();
  if (!temporary.fault.isEmpty()) {
    QMessageBox box(QMessageBox::Critical, QString(), temporary.fault, QMessageBox::Ok);
    box.exec();
    return 1;
  }

  velmora::platform::SodiumCipher cipher;
  velmora::qt::QtPlatform platform(temporary.path, QCoreApplication::applicationDirPath(), cipher);
  velmora::app::World world(platform.platform(), velmora::documentation::EmbeddedDocumentation());
  velmora::app::StartProgram(world);
}
