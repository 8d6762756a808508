#pragma once
// The declaration converter: turns the HTML text of one API function's documentation page into the
// text of an Easy Language DLL-command declaration. Pure functions over GBK texts; the only thing
// they do besides computing is showing a message when a declaration cannot be taken apart.
#include <functional>
#include <string>
#include <string_view>

namespace velmora::platform {
class Toolkit;
}

namespace velmora::convert {

// Shows a message with a message-box flag (Win32 meaning) and waits until the user closes it.
using ShowMessage = std::function<void(const std::string& text, int flags)>;

// Returns the declaration text, or the empty text when the page holds no parameter table heading
// "类型及说明". When the declaration cannot be taken apart it shows a message and returns what it
// got so far, which is never empty.
std::string ConvertDeclaration(std::string_view pageText, const ShowMessage& showMessage);

// The same, with the messages shown by the toolkit's message box: an OK button, no icon, no
// title.
std::string ConvertDeclaration(std::string_view pageText, platform::Toolkit& toolkit);

// "整数型" for an empty word or "long", "文本型" for "string" (any letter case), else the word
// itself.
std::string MapParamType(std::string_view word);

}  // namespace velmora::convert
