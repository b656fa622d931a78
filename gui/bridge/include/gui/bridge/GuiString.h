#pragma once
// GBK text at the GUI boundary: CEGUI strings are UTF-32.
#include <string>

namespace CEGUI {
class String;

// GBK → CEGUI string; bytes that are not GBK are dropped with a log line.
String toCEGUIString(const std::string& gbk);
// CEGUI string → GBK; characters outside GBK become '?'.
std::string fromCEGUIString(const String& text);
// The image name of CEGUI 0.8 ("X/Y") for "set:X image:Y", "X.Y" or "X/Y".
std::string toImageName(const std::string& name);
}  // namespace CEGUI
