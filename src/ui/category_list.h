#pragma once
// The category list of 简单超文本框1: table cells whose links carry the category page names as
// their event names, and the style sheet the box shows them with.
#include <string>

namespace velmora::ui {

std::string CategoryListHtml();
std::string CategoryListStyleSheet();

}  // namespace velmora::ui
