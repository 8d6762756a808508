#pragma once
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fake/fake_window.h"
#include "platform/toolkit.h"

namespace velmora::fake {

// What endProgram throws once the exit routine has run; a test catches it where the real
// program would have ended.
struct ProgramEnded : std::exception {
  explicit ProgramEnded(platform::ExitStatus s) : status(s) {}
  const char* what() const noexcept override { return "the program ended"; }
  platform::ExitStatus status;
};

struct LoadedWindow {
  std::string name;
  platform::LoadMode mode;
};

struct MessageBoxShown {
  std::string text;
  int flags = 0;
};

struct TrayChange {
  std::string owner;
  bool installed = false;  // false: removed
  std::size_t iconSize = 0;
  std::string tip;
};

struct MenuPopup {
  std::string menu;
  std::string owner;
};

class FakeToolkit final : public platform::Toolkit {
 public:
  FakeToolkit();
  FakeToolkit(const FakeToolkit&) = delete;
  FakeToolkit& operator=(const FakeToolkit&) = delete;

  void registerExitRoutine(std::function<void()> routine) override;
  platform::Window& loadWindow(const platform::WindowSpec& design, platform::EventSink& events,
                               platform::LoadMode mode) override;
  int runMessageLoop() override;
  [[noreturn]] void endProgram(platform::ExitStatus status) override;
  void processPendingEvents() override;
  void popupMenu(platform::Menu& menu, platform::Window& owner) override;
  void setTrayIcon(platform::Window& owner, std::string_view icon, const std::string& tip) override;
  bool systemTrayAvailable() const override { return systemTrayAvailable_; }
  int messageBox(const std::string& text, int flags) override;

  // Events. raise() hands the event to the window's sink at once and returns its answer; post()
  // queues it for the next processPendingEvents(), as a message arriving during a wait would.
  int raise(platform::Window& window, platform::Event event);
  void post(platform::Window& window, platform::Event event);
  bool hasPendingEvents() const;

  // What the message loop does; by default it dispatches what is pending and returns 0.
  void setMessageLoop(std::function<int()> loop) { messageLoop_ = std::move(loop); }
  void setMessageBoxAnswer(int answer) { messageBoxAnswer_ = answer; }
  void setSystemTrayAvailable(bool available) { systemTrayAvailable_ = available; }

  FakeWindow* window(const std::string& name) const;  // the last loaded of that name
  template <class T>
  T* control(const std::string& window, const std::string& name) const {
    FakeWindow* found = this->window(window);
    return found == nullptr ? nullptr : dynamic_cast<T*>(found->control(name));
  }

  const std::vector<LoadedWindow>& loads() const { return loads_; }
  const std::vector<MessageBoxShown>& messageBoxes() const { return messageBoxes_; }
  const std::vector<TrayChange>& trayChanges() const { return trayChanges_; }
  bool trayInstalled() const { return trayInstalled_; }
  const std::vector<MenuPopup>& menuPopups() const { return menuPopups_; }
  int exitRoutineRuns() const { return exitRoutineRuns_; }
  int endProgramCalls() const { return endProgramCalls_; }
  // The status the last end of the program gave; Success while it has not ended.
  platform::ExitStatus exitStatus() const { return exitStatus_; }
  int messageLoopRuns() const { return messageLoopRuns_; }
  int processPendingCalls() const { return processPendingCalls_; }
  platform::Handle newHandle() { return nextHandle_++; }

 private:
  std::vector<std::function<void()>> exitRoutines_;
  bool exitRan_ = false;
  int exitRoutineRuns_ = 0;
  int endProgramCalls_ = 0;
  platform::ExitStatus exitStatus_ = platform::ExitStatus::Success;
  int messageLoopRuns_ = 0;
  int processPendingCalls_ = 0;
  std::vector<std::unique_ptr<FakeWindow>> windows_;
  std::vector<LoadedWindow> loads_;
  std::vector<MessageBoxShown> messageBoxes_;
  std::vector<TrayChange> trayChanges_;
  bool trayInstalled_ = false;
  bool systemTrayAvailable_ = true;
  std::vector<MenuPopup> menuPopups_;
  std::function<int()> messageLoop_;
  int messageBoxAnswer_ = platform::kMessageBoxOkPressed;
  platform::Handle nextHandle_ = 0x1000;

  struct Pending {
    FakeWindow* window;
    platform::Event event;
  };
  mutable std::mutex pendingMutex_;
  std::deque<Pending> pending_;
};

}  // namespace velmora::fake
