#pragma once
#include "engine/canvas/html/TagBase.h"

namespace Ogre
{
// A registered tag class without an element of the dialect: no factory makes it, and
// the default handler shows it.
class TagCartoon : public TagBase
{
    OGRE_DECLARE_CLASS(TagCartoon)
};
} // namespace Ogre
