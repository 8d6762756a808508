/*
 * Runs the program from setting up the globals through the message loop to its end.
 */
#include "app/start_program.h"

#include <cstdlib>

#include "app/globals_lifecycle.h"
#include "app/search_worker_stop.h"
#include "app/window_loading.h"

namespace velmora::app {

void StartProgram(World& world) {
  // Must precede loading: MainWindow's Created handler seeds the page history.
  InitGlobals(world.globals);
  world.platform.toolkit.registerExitRoutine([&world] {
    // The worker must have ended before the text it reads is freed.
    StopSearchWorker(world);
    ReleaseGlobals(world.globals);
  });
  LoadMainWindow(world);
  world.platform.toolkit.runMessageLoop();
  world.platform.toolkit.endProgram(platform::ExitStatus::Success);
  std::abort();  // ending the program never comes back
}

}  // namespace velmora::app
