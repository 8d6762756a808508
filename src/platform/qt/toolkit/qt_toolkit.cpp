/*
 * Owns the windows, the tray icon and the exit routines, and takes the program from loading to its
 * end. loadWindow builds a window and lets it raise Created before returning; runMessageLoop then
 * serves events until endProgram runs the exit routines and leaves the process. Destroyed windows
 * stay in windows_, so references given out remain valid while the toolkit lives.
 */
#include "platform/qt/toolkit/qt_toolkit.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/system/gbk.h"

namespace velmora::qt {

QtToolkit::QtToolkit() {
  // Only the start window's close ends the loop; a hidden main window must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
}

QtToolkit::~QtToolkit() = default;

void QtToolkit::registerExitRoutine(std::function<void()> routine) {
  exitRoutines_.push_back(std::move(routine));
}

platform::Window& QtToolkit::loadWindow(const platform::WindowSpec& design,
                                        platform::EventSink& events, platform::LoadMode mode) {
  windows_.push_back(std::make_unique<QtWindow>(design, events, mode));
  // The window is stored before Created is raised, so a handler can already find it by name. The
  // reference is to the heap object, not the vector's slot, and holds even if that handler loads
  // more windows.
  QtWindow& window = *windows_.back();
  window.finishLoading(design.visibleWhenLoaded);
  return window;
}

int QtToolkit::runMessageLoop() {
  if (messageLoop_) return messageLoop_();
  return QApplication::exec();
}

void QtToolkit::runExitRoutines() {
  if (exitRan_) return;
  // Set before the loop: a routine that itself calls endProgram does not start the list over, but
  // the routines after it are then not run.
  exitRan_ = true;
  for (auto& routine : exitRoutines_) routine();
}

void QtToolkit::endProgram(platform::ExitStatus status) {
  runExitRoutines();
  // _Exit below runs no destructors, so the icon has to be removed by hand.
  tray_.reset();
  const int code = status == platform::ExitStatus::Success ? EXIT_SUCCESS : EXIT_FAILURE;
  if (programEnd_) programEnd_();
  // _Exit need not flush stdio buffers either; without this, buffered output could be lost.
  std::fflush(nullptr);
  std::_Exit(code);
}

void QtToolkit::processPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtToolkit::popupMenu(platform::Menu& menu, platform::Window& owner) {
  if (!owner.exists()) return;
  auto* qtMenu = dynamic_cast<QtMenu*>(&menu);
  // menu() is null once the widget that owned the QMenu has been deleted.
  if (qtMenu == nullptr || qtMenu->menu() == nullptr) return;
  qtMenu->menu()->popup(QCursor::pos());
}

void QtToolkit::setTrayIcon(platform::Window& owner, std::string_view icon,
                            const std::string& tip) {
  // Only both empty removes the icon; a tip without a picture still updates it.
  if (icon.empty() && tip.empty()) {
    tray_.reset();
    return;
  }
  QPixmap picture;
  picture.loadFromData(reinterpret_cast<const uchar*>(icon.data()), static_cast<uint>(icon.size()));
  if (!tray_) tray_ = std::make_unique<QSystemTrayIcon>();
  tray_->setIcon(QIcon(picture));
  tray_->setToolTip(fromGbk(tip));
  // The icon object is reused, so the former handler must go first; otherwise one click after two
  // calls would raise two events.
  tray_->disconnect();
  auto* window = dynamic_cast<QtWindow*>(&owner);
  // The window may be destroyed while the icon remains; its raise then drops the event.
  QObject::connect(tray_.get(), &QSystemTrayIcon::activated, tray_.get(),
                   [window](QSystemTrayIcon::ActivationReason reason) {
                     if (window == nullptr) return;
                     platform::Event event;
                     event.kind = platform::EventKind::TrayEvent;
                     event.source = window->name();
                     event.arg1 = static_cast<std::int32_t>(reason);
                     window->raise(event);
                   });
  tray_->show();
}

bool QtToolkit::systemTrayAvailable() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

int QtToolkit::messageBox(const std::string& text, int flags) {
  if (messageBoxAnswer_) return messageBoxAnswer_(text, flags);
  // The icon is the flags' second hex digit; MB_ICONINFORMATION (64) is shown too, though the
  // system never asks for it.
  constexpr int kIconBits = 0xF0;
  constexpr int kInformationIcon = 64;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if ((flags & kIconBits) == platform::kMessageBoxStopIcon) icon = QMessageBox::Critical;
  if ((flags & kIconBits) == platform::kMessageBoxExclamationIcon) icon = QMessageBox::Warning;
  // Masking leaves the other flags out: 65 & 0xF0 is 64, which picks this icon.
  if ((flags & kIconBits) == kInformationIcon) icon = QMessageBox::Information;
  QMessageBox box(icon, QString(), fromGbk(text), QMessageBox::Ok);
  box.exec();
  // OK is the only button, so the answer is the same however the box was closed.
  return platform::kMessageBoxOkPressed;
}

QtWindow* QtToolkit::window(const std::string& name) const {
  // Destroyed windows are still in the list and can be found here.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if ((*it)->name() == name) return it->get();
  }
  return nullptr;
}

}  // namespace velmora::qt
