#pragma once
// The C++ source that carries the sealed documentation into the program.
#include <string>

namespace velmora::docgen {

struct EmbeddedValues {
  std::string documentationBlock;
  std::string documentationPassword;  // GBK
  std::string indexCachePassword;     // GBK
  std::size_t indexCacheSize = 0;
  int indexCacheCount = 0;
  std::string angleArcPicture;
};

std::string EmbeddedSource(const EmbeddedValues& values);

}  // namespace velmora::docgen
