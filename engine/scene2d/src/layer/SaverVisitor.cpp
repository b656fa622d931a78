#include "engine/scene2d/layer/SaverVisitor.h"

#include "engine/render/resource/ResourceLoaderObject.h"
#include "engine/render/scene/MovableObjectAdapter.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/IObjectInstance.h"
#include "engine/scene2d/quadtree/AxisAlignedBox2D.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "node/PixelBounds.h"

#include <OgreMovableObject.h>

namespace Ogre
{
void SaverVisitor::visit(OgreObject* object)
{
    if (auto* instance = IObjectInstance::castFrom(object))
        mInstances.insert(instance);
    else if (Ext::MovableObjectAdapter::castFrom(object))
        mMovables.insert(object);
}

FloatRect SaverVisitor::movableRect(OgreObject* object) const
{
    MovableObject& movable = Ext::MovableObjectAdapter::castFrom(object)->get();
    Coordinate2D* coordinate = mScene ? mScene->getCoordinate() : nullptr;
    Vector2 low, high;
    if (!coordinate || !PixelBounds::ofMovable(movable, *coordinate, low, high))
        return FloatRect(0, 0, 0, 0);
    // Left, top, right, bottom: top is the larger y.
    return FloatRect(low.x, high.y, high.x, low.y);
}

void SaverVisitor::writeObject(OgreObject* object, const FloatRect& rect)
{
    const float values[4] = {rect.left, rect.top, rect.right, rect.bottom};
    mSerialiser.write(values, 4);
    Stream stream(mSerialiser);
    stream.setListener(this);
    object->addToStream(stream, 1);
    stream.saveSharedObjects();
    stream.saveObjects();
    ResourceLoaderObject::releaseLoaders(stream);
}

void SaverVisitor::writeObjects()
{
    AxisAlignedBox2D bounds;
    for (IObjectInstance* instance : mInstances)
        bounds.merge(PixelBounds::ofRect(instance->getPixelRect()));
    for (OgreObject* movable : mMovables)
        bounds.merge(PixelBounds::ofRect(movableRect(movable)));
    mSerialiser.write(&bounds);
    const std::uint32_t count = static_cast<std::uint32_t>(mInstances.size() + mMovables.size());
    mSerialiser.write(&count);
    for (IObjectInstance* instance : mInstances)
        writeObject(instance, instance->getPixelRect());
    for (OgreObject* movable : mMovables)
        writeObject(movable, movableRect(movable));
}
} // namespace Ogre
