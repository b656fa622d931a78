#pragma once
#include "engine/render/scene/NodeAdapter.h"

#include <OgreBone.h>

namespace Ogre
{
class Bone;

namespace Ext
{
// The reflected form of an OGRE bone ("Bone", under "Node"), filed under its skeleton.
class BoneAdapter : public NodeAdapter
{
    OGRE_DECLARE_CLASS(BoneAdapter)

public:
    explicit BoneAdapter(Bone* bone);

    static BoneAdapter* of(Bone* bone, const void* group = nullptr);
    static void createPropertySet();

    Bone& getBone() const { return static_cast<Bone&>(getNode()); }
};
} // namespace Ext
} // namespace Ogre
