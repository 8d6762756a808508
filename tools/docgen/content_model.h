#pragma once
// The documentation as the content files describe it. Every text here is already GBK.
#include <string>
#include <vector>

namespace velmora::docgen {

struct Param {
  std::string name;
  std::string type;
  std::string description;
  bool byval = true;
};

struct FunctionPage {
  std::string file;  // the content file, for messages
  std::string folder;
  std::string name;
  std::string category;
  std::string library;
  std::string entry;
  std::string returns;  // empty: a Sub
  std::string description;
  std::string summary;  // the description's first sentence, for the category page
  std::string returnValue;
  std::string notes;
  std::vector<std::string> related;
  std::vector<Param> params;
  std::string picture;  // a file of content/pictures, or empty
  std::string pictureAlt;
};

struct CategoryPage {
  std::string file;
  std::string name;
  std::string title;
  std::string description;
};

struct IndexPage {
  std::string file;
  std::string name;
  std::string title;
  std::string description;
  std::vector<std::string> categories;
};

struct Picture {
  std::string name;
  std::string bytes;
  int width = 0;
  int height = 0;
};

struct Content {
  IndexPage index;
  std::vector<CategoryPage> categories;
  std::vector<FunctionPage> functions;
  std::vector<Picture> pictures;
};

// A broken rule: the file, the page and what is wrong (ASCII only, so any terminal shows it).
struct Problem {
  std::string file;
  std::string page;
  std::string rule;
};

}  // namespace velmora::docgen
