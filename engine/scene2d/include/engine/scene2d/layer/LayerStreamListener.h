#pragma once
#include "engine/core/stream/Stream.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre
{
class IScene2D;

// Carries the scene node of each movable object of a layer's object stream: the node's
// name and derived placement follow the object's data.
class LayerStreamListener : public Stream::Listener
{
public:
    explicit LayerStreamListener(IScene2D* scene) : mScene(scene) {}
    void objectSaved(ObjectBag& entry, Ext::StreamSerialiser& serialiser) override;
    void objectLoaded(ObjectBag& entry, Ext::StreamSerialiser& serialiser) override;

    struct NodeRecord
    {
        std::string name;
        Vector3 position = Vector3::ZERO;
        Quaternion orientation = Quaternion::IDENTITY;
        Vector3 scale = Vector3::UNIT_SCALE;
    };
    // The movable object an entry holds when the entry carries node data.
    static MovableObject* movableOf(const ObjectBag& entry);
    static void readRecord(Ext::StreamSerialiser& serialiser, NodeRecord& record);
    // Gives the object its scene manager and OGRE's factory of its type.
    static void adopt(IScene2D& scene, MovableObject& object);
    // Makes the scene node scene name + "_" + record name under the root and attaches
    // the object; false (nothing made) when the node exists already.
    static bool attach(IScene2D& scene, MovableObject& object, const NodeRecord& record);

protected:
    IScene2D* mScene;
};
} // namespace Ogre
