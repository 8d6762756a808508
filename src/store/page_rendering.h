#pragma once
// The rendering of a shown page, as pure functions of the page's text in the documentation: what
// ShowPage writes into the page file, and the keyword pass it adds for a page shown from search
// results. The documentation generator converts the very same text when it checks the
// declarations, and the declaration commands re-make it for a page shown with the keyword pass.
#include <string>
#include <string_view>

namespace velmora::store {

// The page as ShowPage writes it first: the marker remnants deleted, the head rewritten where
// "http-equiv" begins within its first 19 bytes, every occurrence of `name` (in any case) in the
// name mark, written as `name` is given, and the AngleArc picture tag kept plain.
std::string RenderPage(std::string_view pageHtml, std::string_view name);

// The keyword pass over a rendered page: every occurrence of `keyword` (in any case, in tags and
// text alike) in the keyword mark, written as `keyword` is given, and the search note in place of
// each end of the forward link.
std::string MarkKeyword(std::string_view renderedPage, std::string_view keyword);

}  // namespace velmora::store
