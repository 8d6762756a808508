#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::platform {
class Menu;
class Window;
}  // namespace velmora::platform

namespace velmora::app {

// The program's nine globals, in their declared order.
struct Globals {
  std::int32_t historyPosition = 0;      // current position of pageHistory, 1-based
  std::vector<std::string> pageHistory;  // entry n is pageHistory[n - 1]
  std::string documentationText;
  std::int32_t tempPageFileNumber = 0;
  std::string searchKeyword;
  platform::Menu* popupMenu = nullptr;
  platform::Window* popupOwner = nullptr;
  std::int32_t filterCursor = 0;
  std::int32_t searchCursor = 0;
};

}  // namespace velmora::app
