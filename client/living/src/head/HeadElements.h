#pragma once
#include <string>

namespace Ogre
{
class PanelOverlayElement;
class TextAreaOverlayElement;
} // namespace Ogre

// The overlay elements of the head panels: named kind + serial, in pixel metrics.
namespace HeadElements
{
// Null when it cannot be allocated.
Ogre::PanelOverlayElement* makePanel(const char* kind);
Ogre::TextAreaOverlayElement* makeText(const char* kind);
std::string serialName(const char* kind);
} // namespace HeadElements
