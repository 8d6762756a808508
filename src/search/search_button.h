#pragma once
// 按钮1's tag and caption carry the state of the keyword search: "搜" while none runs, "冲断"
// while one does. The tag is the one that is read, by the press and by a running worker, so it is
// always written first.
#include <string_view>

#include "world/world.h"

namespace velmora::search {

inline constexpr std::string_view kSearchIdle = "搜";
inline constexpr std::string_view kSearchRunning = "冲断";

inline void SetSearchButton(app::World& world, std::string_view word) {
  world.main.searchButton->setTag(std::string(word));
  world.main.searchButton->setCaption(std::string(word));
}

// A running search reads "搜" as the user's request to stop.
inline bool SearchButtonIdle(app::World& world) {
  return world.main.searchButton->tag() == kSearchIdle;
}

}  // namespace velmora::search
