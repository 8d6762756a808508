#pragma once
#include <string>

#include "world/world.h"

namespace velmora::store {

// The temporary folder's path followed by "Tem.htm", formed anew at every use.
std::string TempPageFilePath(app::World& world);

// Renders the page of `name` into the temporary page file and has the browser show it afresh.
// Ends the program when the file cannot be opened.
void ShowPage(app::World& world, const std::string& name, bool doNotRecord = false,
              bool markKeyword = false);

}  // namespace velmora::store
