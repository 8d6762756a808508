#pragma once
#include <QSystemTrayIcon>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/toolkit/qt_window.h"
#include "platform/toolkit.h"

namespace velmora::qt {

class QtToolkit final : public platform::Toolkit {
 public:
  QtToolkit();
  ~QtToolkit() override;
  QtToolkit(const QtToolkit&) = delete;
  QtToolkit& operator=(const QtToolkit&) = delete;

  void registerExitRoutine(std::function<void()> routine) override;
  platform::Window& loadWindow(const platform::WindowSpec& design, platform::EventSink& events,
                               platform::LoadMode mode) override;
  int runMessageLoop() override;
  [[noreturn]] void endProgram(platform::ExitStatus status) override;
  void processPendingEvents() override;
  void popupMenu(platform::Menu& menu, platform::Window& owner) override;
  void setTrayIcon(platform::Window& owner, std::string_view icon, const std::string& tip) override;
  bool systemTrayAvailable() const override;
  int messageBox(const std::string& text, int flags) override;

  // Runs the exit routines unless they already ran.
  void runExitRoutines();

  // For a program run inside a test: the loop to run instead of the application's, what ending
  // the program does after the exit routines and before the process exits, and who answers
  // message boxes.
  void setMessageLoop(std::function<int()> loop) { messageLoop_ = std::move(loop); }
  void setProgramEnd(std::function<void()> end) { programEnd_ = std::move(end); }
  void setMessageBoxAnswer(std::function<int(const std::string&, int)> answer) {
    messageBoxAnswer_ = std::move(answer);
  }

  QtWindow* window(const std::string& name) const;  // the last loaded of that name
  QSystemTrayIcon* trayIcon() const { return tray_.get(); }

 private:
  std::vector<std::function<void()>> exitRoutines_;
  bool exitRan_ = false;
  std::vector<std::unique_ptr<QtWindow>> windows_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::function<int()> messageLoop_;
  std::function<void()> programEnd_;
  std::function<int(const std::string&, int)> messageBoxAnswer_;
};

}  // namespace velmora::qt
