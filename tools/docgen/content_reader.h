#pragma once
// Reads content/: the category index, the category pages, the function pages and the pictures.
#include <filesystem>
#include <vector>

#include "content_model.h"

namespace velmora::docgen {

// Everything that can be read; each file or field that cannot adds a problem.
Content ReadContent(const std::filesystem::path& root, std::vector<Problem>& problems);

}  // namespace velmora::docgen
