// The class records of the HTML tags.
#include "engine/canvas/html/TagA.h"
#include "engine/canvas/sprite/HtmlSprite.h"
#include "engine/canvas/html/TagBr.h"
#include "engine/canvas/html/TagCartoon.h"
#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/TagEffect.h"
#include "engine/canvas/html/TagFilter.h"
#include "engine/canvas/html/TagFont.h"
#include "engine/canvas/html/TagImg.h"
#include "engine/canvas/html/TagInput.h"
#include "engine/canvas/html/TagMedia.h"
#include "engine/canvas/html/TagTable.h"
#include "engine/canvas/html/TagTd.h"
#include "engine/canvas/html/TagText.h"
#include "engine/canvas/html/TagTr.h"

namespace Ogre
{
// In registration order: a parent's list holds its subclasses newest first.
OGRE_IMPLEMENT_CLASS(TagDiv, "TagDiv", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagFont, "TagFont", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagBase, "TagBase", &OgreObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagEffect, "TagEffect", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagMedia, "TagMedia", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagCartoon, "TagCartoon", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagText, "TagText", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagA, "TagA", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagImg, "TagImg", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagTable, "TagTable", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagTr, "TagTr", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagTd, "TagTd", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagFilter, "TagFilter", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagBr, "TagBr", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(TagInput, "TagInput", &TagBase::msClassInfo);
OGRE_IMPLEMENT_CLASS(HtmlSprite, "HtmlSprite", &Sprite::msClassInfo);
} // namespace Ogre
