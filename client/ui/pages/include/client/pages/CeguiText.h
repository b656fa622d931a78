#pragma once
// A GUI string back into the client's own strings.
#include <string>

namespace CEGUI
{
class String;
}

// Each character as UTF-16: characters above U+FFFF become surrogate pairs; a
// zero character is kept.
std::u16string ceguiStringToWide(const CEGUI::String& text);
// GBK up to the first zero character; a character GBK lacks becomes '?'.
std::string ceguiStringToAnsi(const CEGUI::String& text);
