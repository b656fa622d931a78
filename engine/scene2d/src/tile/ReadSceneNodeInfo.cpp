#include "engine/scene2d/tile/ReadSceneNodeInfo.h"

#include "engine/render/reflect/AdapterTable.h"
#include "engine/scene2d/layer/LayerStreamListener.h"
#include "engine/scene2d/scene/IScene2D.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>

namespace Ogre
{
void ReadSceneNodeInfo::objectLoaded(ObjectBag& entry, Ext::StreamSerialiser& serialiser)
{
    MovableObject* object = LayerStreamListener::movableOf(entry);
    if (!object)
        return;
    LayerStreamListener::NodeRecord record;
    LayerStreamListener::readRecord(serialiser, record);
    if (!mOwner)
        return;
    LayerStreamListener::adopt(*mOwner, *object);
    if (LayerStreamListener::attach(*mOwner, *object, record))
        return;
    // A second object for one node: dropped before later load steps see it.
    OgreObject* adapter = entry.object;
    if (mStream)
        mStream->discardObject(adapter, entry.linker);
    Ext::AdapterTable::drop(object);
    if (SceneManager* manager = mOwner->getSceneManager())
        manager->destroyMovableObject(object);
}
} // namespace Ogre
