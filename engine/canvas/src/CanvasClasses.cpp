// The class records of the canvas system, registered from one table.
#include "engine/canvas/overlay/BorderPanelOverlayElement.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayResource.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/canvas/renderer/IColourIDHitTestState.h"
#include "engine/canvas/sprite/AniRectSprite.h"
#include "engine/canvas/sprite/CircleSprite.h"
#include "engine/canvas/sprite/LineSprite.h"
#include "engine/canvas/sprite/MaterialRectSprite.h"
#include "engine/canvas/sprite/PointSprite.h"
#include "engine/canvas/sprite/RectBorderSprite.h"
#include "engine/canvas/sprite/TriangleSprite.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(OverlayElement);
OGRE_DEFINE_CLASS_RECORD(Overlay);
OGRE_DEFINE_CLASS_RECORD(PanelOverlayElement);
OGRE_DEFINE_CLASS_RECORD(BorderPanelOverlayElement);
OGRE_DEFINE_CLASS_RECORD(OverlayResource);
OGRE_DEFINE_CLASS_RECORD(ISprite);
OGRE_DEFINE_CLASS_RECORD(Sprite);
OGRE_DEFINE_CLASS_RECORD(PointSprite);
OGRE_DEFINE_CLASS_RECORD(RectSprite);
OGRE_DEFINE_CLASS_RECORD(RectBorderSprite);
OGRE_DEFINE_CLASS_RECORD(CircleSprite);
OGRE_DEFINE_CLASS_RECORD(LineSprite);
OGRE_DEFINE_CLASS_RECORD(TriangleSprite);
OGRE_DEFINE_CLASS_RECORD(MaterialRectSprite);
OGRE_DEFINE_CLASS_RECORD(AniRectSprite);

IColourIDHitTestState* IColourIDHitTestState::msInstance = nullptr;

namespace
{
// Text areas, fonts, text, manual, movable-object and HTML sprites join this table in
// their places when they are built.
const ClassRegistration s_canvasClasses[] = {
    {&OverlayElement::msClassInfo, "OverlayElement", &OgreObject::msClassInfo},
    {&OverlayResource::msClassInfo, "OverlayResource", &OgreObject::msClassInfo},
    {&Sprite::msClassInfo, "Sprite", &ISprite::msClassInfo},
    {&ISprite::msClassInfo, "ISprite", &OgreObject::msClassInfo},
    {&PanelOverlayElement::msClassInfo, "PanelOverlayElement", &OverlayElement::msClassInfo},
    {&Overlay::msClassInfo, "Overlay", &OverlayElement::msClassInfo},
    {&BorderPanelOverlayElement::msClassInfo, "BorderPanelOverlayElement", &OverlayElement::msClassInfo},
    {&PointSprite::msClassInfo, "PointSprite", &Sprite::msClassInfo},
    {&RectSprite::msClassInfo, "RectSprite", &Sprite::msClassInfo},
    {&RectBorderSprite::msClassInfo, "RectBorderSprite", &Sprite::msClassInfo},
    {&CircleSprite::msClassInfo, "CircleSprite", &Sprite::msClassInfo},
    {&LineSprite::msClassInfo, "LineSprite", &Sprite::msClassInfo},
    {&TriangleSprite::msClassInfo, "TriangleSprite", &Sprite::msClassInfo},
    {&MaterialRectSprite::msClassInfo, "MaterialRectSprite", &RectSprite::msClassInfo},
    {&AniRectSprite::msClassInfo, "AniRectSprite", &RectSprite::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_canvasClasses), true);
} // namespace
} // namespace Ogre
