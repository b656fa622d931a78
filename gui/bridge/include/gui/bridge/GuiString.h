#pragma once
// GBK text at the GUI boundary: CEGUI strings are UTF-32.
#include <cstddef>
#include <string>

namespace CEGUI {
class String;

// GBK → CEGUI string; bytes that are not GBK are dropped with a log line.
String toCEGUIString(const std::string& gbk);
// CEGUI string → GBK; characters outside GBK become '?'.
std::string fromCEGUIString(const String& text);
// UTF-8 bytes → CEGUI string, from whole sequences only: a character cut short (at the
// end or inside the text) or a byte that starts none is dropped, so CEGUI's decoder,
// which trusts the lead byte, never reads past the bytes given.
String fromWholeUtf8(const char* bytes, std::size_t length);
// The image name of CEGUI 0.8 ("X/Y") for "set:X image:Y", "X.Y" or "X/Y".
std::string toImageName(const std::string& name);
}  // namespace CEGUI
