#pragma once
#include <string>

#include "world/world.h"

namespace velmora::store {

// The temporary folder's path followed by "Tem.htm", formed anew at every use.
std::string TempPageFilePath(app::World& world);

// What ShowPage does beyond showing the page; both are off when left out.
struct ShowPageOptions {
  bool doNotRecord = false;  // leave the page history as it was (the history's own steps)
  bool markKeyword = false;  // mark the search keyword too (pages shown from search results)
};

// Renders the page of `name` into the temporary page file and has the browser show it afresh.
// Ends the program when the file cannot be opened.
void ShowPage(app::World& world, const std::string& name, ShowPageOptions options = {});

}  // namespace velmora::store
