// The text viewer that the program starts as the Windows folder's notepad.exe: it shows the one
// GBK text file named on its command line.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "gbk_text_file.h"
#include "viewer_window.h"

namespace {

// Tests of the program name a file here: once the text is on the screen the viewer writes it
// there as UTF-8 and closes, so a test can see what a user would see and leaves no window behind.
constexpr const char* kShownTextReport = "VELMORA_VIEWER_REPORT";

void reportShownText(const QString& reportPath, const QString& text) {
  QFile report(reportPath + QStringLiteral(".part"));
  if (report.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    report.write(text.toUtf8());
    report.close();
    QFile::remove(reportPath);
    report.rename(reportPath);  // appears whole or not at all
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 2) {
    QMessageBox::critical(nullptr, QString(), QStringLiteral("没有给出要查看的文件。"));
    return 1;
  }
  const QString fileName = arguments.at(1);
  const std::optional<QString> text = velmora::viewer::readGbkTextFile(fileName);
  if (!text) {
    QMessageBox::critical(nullptr, QString(), QStringLiteral("无法读取文件 ") % fileName);
    return 1;
  }
  velmora::viewer::ViewerWindow window(fileName, *text);
  window.show();

  const QString reportPath = qEnvironmentVariable(kShownTextReport);
  if (!reportPath.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, reportPath] {
      reportShownText(reportPath, window.shownText());
      window.close();
    });
  }
  return QApplication::exec();
}
