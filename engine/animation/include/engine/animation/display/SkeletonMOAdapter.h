#pragma once
#include "engine/render/scene/MovableObjectAdapter.h"

namespace Ogre
{
class SkeletonMO;

namespace Ext
{
// The reflected form of a skeleton display ("SkeletonMO", under "MovableObject"): its
// display switches and its two materials.
class SkeletonMOAdapter : public MovableObjectAdapter
{
    OGRE_DECLARE_CLASS(SkeletonMOAdapter)

public:
    explicit SkeletonMOAdapter(SkeletonMO* display);

    static SkeletonMOAdapter* of(SkeletonMO* display);
    static void createPropertySet();

    SkeletonMO& getDisplay() const;
};
} // namespace Ext
} // namespace Ogre
