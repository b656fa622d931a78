// The class records of the canvas system's text classes (fonts, font textures, text,
// manual and movable-object sprites, text areas), registered from one table.
#include "engine/canvas/font/Font.h"
#include "engine/canvas/font/IFontTexture.h"
#include "engine/canvas/font/ImageFont.h"
#include "engine/canvas/font/LogicalFontInfo.h"
#include "engine/canvas/font/MemoryFontTexture.h"
#include "engine/canvas/font/OgreFontTexture.h"
#include "engine/canvas/font/TrueTypeFont.h"
#include "engine/canvas/overlay/NeonTextAreaOverlayElement.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "engine/canvas/sprite/ManualSprite.h"
#include "engine/canvas/sprite/MovableObjectSprite.h"
#include "engine/canvas/sprite/TextSprite.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(LogicalFontInfo);
OGRE_DEFINE_CLASS_RECORD(IFontTexture);
OGRE_DEFINE_CLASS_RECORD(MemoryFontTexture);
OGRE_DEFINE_CLASS_RECORD(OgreFontTexture);
OGRE_DEFINE_CLASS_RECORD(Font);
OGRE_DEFINE_CLASS_RECORD(ImageFont);
OGRE_DEFINE_CLASS_RECORD(TrueTypeFont);
OGRE_DEFINE_CLASS_RECORD(TextSprite);
OGRE_DEFINE_CLASS_RECORD(ManualSprite);
OGRE_DEFINE_CLASS_RECORD(MovableObjectSprite);
OGRE_DEFINE_CLASS_RECORD(TextAreaOverlayElement);
OGRE_DEFINE_CLASS_RECORD(NeonTextAreaOverlayElement);

namespace
{
const ClassRegistration s_canvasTextClasses[] = {
    {&LogicalFontInfo::msClassInfo, "LogicalFontInfo", &OgreObject::msClassInfo},
    {&IFontTexture::msClassInfo, "IFontTexture", &OgreObject::msClassInfo},
    {&MemoryFontTexture::msClassInfo, "MemoryFontTexture", &IFontTexture::msClassInfo},
    {&OgreFontTexture::msClassInfo, "OgreFontTexture", &IFontTexture::msClassInfo},
    {&Font::msClassInfo, "Font", &Ext::Resource::msClassInfo},
    {&ImageFont::msClassInfo, "ImageFont", &Font::msClassInfo},
    {&TrueTypeFont::msClassInfo, "TrueTypeFont", &Font::msClassInfo},
    {&TextSprite::msClassInfo, "TextSprite", &Sprite::msClassInfo},
    {&ManualSprite::msClassInfo, "ManualSprite", &Sprite::msClassInfo},
    {&MovableObjectSprite::msClassInfo, "MovableObjectSprite", &Sprite::msClassInfo},
    {&TextAreaOverlayElement::msClassInfo, "TextAreaOverlayElement", &OverlayElement::msClassInfo},
    {&NeonTextAreaOverlayElement::msClassInfo, "NeonTextAreaOverlayElement", &TextAreaOverlayElement::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_canvasTextClasses), true);
} // namespace
} // namespace Ogre
