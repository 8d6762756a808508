#pragma once
// The table of where the pages' heads stand in the documentation text. The store builds and reads
// it (store/page_head_table.h); its type lives here, with the world that holds one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::store {

struct PageHeadTable {
  // One head: a stretch of the documentation text that begins on a character start (the text's
  // start, a separator or, where no separator stands between two heads, the head before) and ends
  // with the head's marker.
  struct Head {
    std::size_t stretch = 0;  // where its stretch begins in its group's stretches, 0-based
    int stretchStart = 0;     // where the stretch begins in the documentation text, 1-based
    int pageStart = 0;        // the page's first byte after the marker, 1-based
    int pageEnd = -1;         // the separator that ends the page, as the lookup finds it, or -1
  };
  // The heads whose stretch ends, before the marker, in one byte (as lower case gives it), in the
  // order they stand: their stretches joined, and where each begins.
  struct Group {
    std::string stretches;
    std::vector<Head> heads;
  };

  // The text the table was built from; it tells nothing about any other.
  std::uintptr_t textData = 0;
  std::size_t textSize = 0;
  std::array<Group, 256> groups;
};

}  // namespace velmora::store
