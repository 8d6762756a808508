/*
 * Stands in for the platform toolkit in tests: it owns the windows it loads and logs each request
 * in counters and lists the test reads back. Events reach a window's sink either at once through
 * raise() or by way of the queue that post() fills and processPendingEvents() empties. That queue
 * is guarded by a mutex. Windows stay in the list after they are destroyed, so the pointers held
 * by queued events remain valid.
 */
#include "fake/fake_toolkit.h"

namespace velmora::fake {

FakeToolkit::FakeToolkit() = default;

void FakeToolkit::registerExitRoutine(std::function<void()> routine) {
  exitRoutines_.push_back(std::move(routine));
}

platform::Window& FakeToolkit::loadWindow(const platform::WindowSpec& design,
                                          platform::EventSink& events, platform::LoadMode mode) {
  windows_.push_back(
      std::make_unique<FakeWindow>(design, events, mode, [this] { return newHandle(); }));
  // The window is listed and logged before Created is raised, so a handler can already find it.
  // This reference survives a handler that loads more windows, because the list holds pointers.
  FakeWindow& window = *windows_.back();
  loads_.push_back({design.name, mode});
  platform::Event created;
  created.kind = platform::EventKind::Created;
  created.source = design.name;
  window.raise(created);
  return window;
}

int FakeToolkit::runMessageLoop() {
  ++messageLoopRuns_;
  if (messageLoop_) return messageLoop_();
  processPendingEvents();
  return 0;
}

void FakeToolkit::endProgram(platform::ExitStatus status) {
  ++endProgramCalls_;
  exitStatus_ = status;
  if (!exitRan_) {
    // Set before the loop so that a routine which calls endProgram itself does not start the
    // routines again.
    exitRan_ = true;
    for (auto& routine : exitRoutines_) {
      ++exitRoutineRuns_;
      routine();
    }
  }
  throw ProgramEnded(status);
}

void FakeToolkit::processPendingEvents() {
  ++processPendingCalls_;
  for (;;) {
    Pending next;
    {
      std::lock_guard lock(pendingMutex_);
      if (pending_.empty()) return;
      // The event is taken out under the lock but raised after it is released, so a handler may
      // post again; this same loop then dispatches the new event too.
      next = std::move(pending_.front());
      pending_.pop_front();
    }
    if (next.window->exists()) next.window->raise(next.event);
  }
}

void FakeToolkit::popupMenu(platform::Menu& menu, platform::Window& owner) {
  menuPopups_.push_back({menu.caption(), owner.name()});
}

void FakeToolkit::setTrayIcon(platform::Window& owner, std::string_view icon,
                              const std::string& tip) {
  // Only an empty icon together with an empty tip means removal; either one alone counts as an
  // install.
  const bool install = !(icon.empty() && tip.empty());
  trayInstalled_ = install;
  trayChanges_.push_back({owner.name(), install, icon.size(), tip});
}

int FakeToolkit::messageBox(const std::string& text, int flags) {
  messageBoxes_.push_back({text, flags});
  return messageBoxAnswer_;
}

int FakeToolkit::raise(platform::Window& window, platform::Event event) {
  auto* fake = dynamic_cast<FakeWindow*>(&window);
  if (fake == nullptr || !fake->exists()) return 0;
  if (event.source.empty()) event.source = fake->name();
  return fake->raise(event);
}

void FakeToolkit::post(platform::Window& window, platform::Event event) {
  auto* fake = dynamic_cast<FakeWindow*>(&window);
  if (fake == nullptr) return;
  if (event.source.empty()) event.source = fake->name();
  std::lock_guard lock(pendingMutex_);
  pending_.push_back({fake, std::move(event)});
}

bool FakeToolkit::hasPendingEvents() const {
  std::lock_guard lock(pendingMutex_);
  return !pending_.empty();
}

FakeWindow* FakeToolkit::window(const std::string& name) const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if ((*it)->name() == name) return it->get();
  }
  return nullptr;
}

}  // namespace velmora::fake
