#pragma once
// What the build seals into the program: the documentation block and its length, the two
// passwords (GBK), the index cache's expected size and name count, and the AngleArc picture.
#include <cstddef>

#include "world/world.h"

namespace velmora::documentation {

extern const std::size_t kDocumentationBlockLength;
extern const std::size_t kIndexCacheSize;
extern const int kIndexCacheCount;

app::EmbeddedData EmbeddedDocumentation();

}  // namespace velmora::documentation
