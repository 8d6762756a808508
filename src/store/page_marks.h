#pragma once
// The marks that page rendering writes into the temporary page file, the texts that frame a page
// inside the documentation text, and the names of the page file and of the category index page.
#include <string_view>

namespace velmora::store {

inline constexpr std::string_view kPageHeadMarker = ".htm^开割点^";
inline constexpr std::string_view kPageSeparator = "单文件分割点";

inline constexpr std::string_view kNameMarkOpen =
    "<font style='color:red;background-color:#ffff66'>";
inline constexpr std::string_view kNameMarkClose = "</font>";
inline constexpr std::string_view kKeywordMarkOpen =
    "<B style='color:black;background-color:#ffff66'>";
inline constexpr std::string_view kKeywordMarkClose = "</b>";
inline constexpr std::string_view kSearchNote =
    "前进</a>&nbsp;&nbsp;<B style='color:black;background-color:#ffff66'>"
    "查找的内容已被标注如此颜色。</b>";
inline constexpr std::string_view kForwardLinkEnd = "前进</a>";

inline constexpr std::string_view kTempPageFileName = "Tem.htm";

// The page of the category index: the first page shown and the first entry of the page history.
inline constexpr char kIndexPageName[] = "apiindex";

}  // namespace velmora::store
