#pragma once
// Inside the system a path has the Windows form ("\" separators, GBK). Every file operation maps
// it to the native form here, and native paths that go back to the system (the browser's
// address) are mapped the other way. The folders the program uses are settled and checked at
// start, so that neither mapping ever loses anything.
#include <QString>
#include <string>

namespace velmora::qt {

QString nativePath(const std::string& windowsForm);
std::string windowsPath(const QString& native);

// True when the native path comes back from its Windows form unchanged: every character has a
// GBK form and no name holds a "\".
bool survivesWindowsForm(const QString& native);

// The folder as the program uses it from the start on: absolute, links resolved, with no "." or
// ".." and no doubled "/", ending with "/". Empty when the folder does not exist.
QString settledFolder(const QString& folder);

}  // namespace velmora::qt
