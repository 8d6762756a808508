#pragma once
// From content to the documentation text, with every rule the program relies on checked.
#include <string>
#include <vector>

#include "content_model.h"

namespace velmora::docgen {

struct BuiltPage {
  std::string file;
  std::string name;
  std::string html;
  bool isFunction = false;
  std::size_t params = 0;
};

struct BuiltDocumentation {
  std::vector<BuiltPage> pages;  // in the order of the text
  std::string text;              // each page: name, ".htm^开割点^", HTML, "单文件分割点"
};

// The rules on the content itself: names, categories, links, pictures and the texts that the
// program strips or the converter cuts at.
std::vector<Problem> CheckContent(const Content& content);

// Renders every page and lays them out: the category index, the categories in its order, then
// each category's function pages by name, with tails moved in front of the names they end.
BuiltDocumentation AssembleDocumentation(const Content& content);

// The rules on the result: each page's lookup finds its own HTML, no HTML holds a page marker,
// every link names a page, and each page begins as the head rewrite expects.
std::vector<Problem> CheckDocumentation(const BuiltDocumentation& built);

// Every function page with parameters, as the program shows it, converts without a message, with
// every parameter's remark filled and with a command line whose remark reads as prose.
std::vector<Problem> CheckConversions(const BuiltDocumentation& built);

}  // namespace velmora::docgen
