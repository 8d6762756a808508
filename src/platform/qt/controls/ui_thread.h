#pragma once
#include <functional>

namespace velmora::qt {

bool onUiThread();
// Runs `work` on the UI thread from its event loop; returns at once.
void postToUiThread(std::function<void()> work);

}  // namespace velmora::qt
