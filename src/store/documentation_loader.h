#pragma once
#include <string>

#include "world/world.h"

namespace velmora::store {

// The start-up loading: decrypts the documentation, fills the index from the cache file or by the
// first-run scan, writes the picture file, installs the tray icon and shows the category index.
// Ends the program itself when the documentation block or the cache file is damaged.
void LoadDocumentation(app::World& world);

// The first-run scan: lists the function pages' names and gives back the cache text (the names in
// reverse order, each followed by "|").
std::string ScanIndex(app::World& world);

// "List.Dll" in the program's folder.
std::string IndexCacheFilePath(app::World& world);

// The percentage the splash status line shows for the n-th name.
int LoadingPercentage(int n);

}  // namespace velmora::store
