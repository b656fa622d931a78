#pragma once
#include "engine/scene2d/layer/LayerStreamListener.h"

#include <OgreCommon.h>

#include <set>

namespace Ogre
{
class IObjectInstance;
class OgreObject;

// Collects a layer's objects and writes them as the layer's object records: bounds,
// count, then per object its pixel rectangle and its object-graph chunks.
class SaverVisitor : public LayerStreamListener
{
public:
    SaverVisitor(IScene2D* scene, Ext::StreamSerialiser& serialiser)
        : LayerStreamListener(scene), mSerialiser(serialiser)
    {
    }

    // Instances and movable objects are kept; anything else is ignored.
    virtual void visit(OgreObject* object);
    void writeObjects();

    std::size_t getInstanceCount() const { return mInstances.size(); }
    std::size_t getMovableCount() const { return mMovables.size(); }

private:
    FloatRect movableRect(OgreObject* adapter) const;
    void writeObject(OgreObject* object, const FloatRect& rect);

    Ext::StreamSerialiser& mSerialiser;
    std::set<IObjectInstance*> mInstances;
    std::set<OgreObject*> mMovables;
};
} // namespace Ogre
