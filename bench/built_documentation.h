#pragma once
// The documentation built into the program, decrypted, and the index names as 列表框1 lists them.
#include <string>
#include <vector>

namespace velmora::bench {

struct BuiltDocumentation {
  std::string text;
  std::vector<std::string> indexNames;  // in the order of the index list
};

// Decrypted once; empty when the block does not decrypt.
const BuiltDocumentation& TheBuiltDocumentation();

}  // namespace velmora::bench
