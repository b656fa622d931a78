#pragma once
#include "engine/render/scene/NodeAdapter.h"

#include <OgreQuaternion.h>

#include <cstdint>
#include <vector>

namespace Ogre
{
class SceneNode;

namespace Ext
{
// The reflected form of an OGRE scene node ("SceneNode", under "Node").
class SceneNodeAdapter : public NodeAdapter
{
    OGRE_DECLARE_CLASS(SceneNodeAdapter)

public:
    explicit SceneNodeAdapter(Ogre::SceneNode* node);

    static void createPropertySet();

    // The entry: the object's name (the node's), the properties, then the key of the
    // parent node and of each attached object that the stream holds (0: none) and the
    // local transform, which is put back once the node hangs under its parent again.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;
    bool postLoad(Stream& stream, Linker* linker) override;
    // Set on a scene node made for an entry of a plain node, which holds its name only.
    void setPlainEntry(bool plain) { mPlainEntry = plain; }

    Ogre::SceneNode& getSceneNode() const;
    void refreshChildren() override;

    std::map<TOgreName, OgreObject*> mAttached;

private:
    bool mPlainEntry = false;
    std::uint32_t mParentKey = 0;
    std::vector<std::uint32_t> mAttachedKeys;
    Vector3 mLocalPosition = Vector3::ZERO;
    Quaternion mLocalOrientation = Quaternion::IDENTITY;
    Vector3 mLocalScale = Vector3::UNIT_SCALE;
};
} // namespace Ext
} // namespace Ogre
