#pragma once
// The HTML of each kind of page, in the shape the program's lookup, searches and declaration
// converter rely on: GBK, CR LF, "<html>" first and "http-equiv" at byte 19, everything the
// converter reads inside the table, then the Top link, related links and the back and forward
// links.
#include <string>

#include "content_model.h"

namespace velmora::docgen {

std::string FunctionPageHtml(const FunctionPage& page, const Picture* picture);
std::string CategoryPageHtml(const CategoryPage& page, const Content& content);
std::string IndexPageHtml(const IndexPage& page, const Content& content);

// The function pages whose category is `key`, in name order.
std::vector<const FunctionPage*> FunctionsOf(const Content& content, const std::string& key);

}  // namespace velmora::docgen
