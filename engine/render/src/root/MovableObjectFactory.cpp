#include "engine/render/root/MovableObjectFactory.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderObjectAdapter.h"
#include "engine/render/scene/EntityAdapter.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>

#include <map>

namespace Ogre
{
namespace Ext
{
namespace
{
std::map<std::string, MovableObjectFactory::AdapterMaker>& makers()
{
    static auto* table = new std::map<std::string, MovableObjectFactory::AdapterMaker>();
    return *table;
}
} // namespace

MovableObjectFactory::MovableObjectFactory(const std::string& ogreType, const std::string& factoryName,
                                           bool streamable)
    : mOgreType(ogreType), mFactoryName(factoryName), mStreamable(streamable)
{
}

MovableObjectFactory::~MovableObjectFactory() = default;

void MovableObjectFactory::setAdapterMaker(const std::string& ogreType, AdapterMaker maker)
{
    if (maker)
        makers()[ogreType] = maker;
    else
        makers().erase(ogreType);
}

OgreObject* MovableObjectFactory::createNamed(const TOgreName& name, StreamSerialiser* head)
{
    auto found = makers().find(mOgreType);
    if (found == makers().end())
    {
        engineLog(ENGINE_LOG_ERROR, mFactoryName + ": no reflection of OGRE's " + mOgreType +
                                        " objects is registered; cannot create [" + name.c_str() + "]");
        return nullptr;
    }
    return found->second(name, head);
}

OgreObject* MovableObjectFactory::createAndLoad(Stream& stream)
{
    if (!mStreamable)
        ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED, mFactoryName + "没有实现StreamFactory",
                      "");
    return NamedEntryFactory::createAndLoad(stream);
}

void MovableObjectFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = dynamic_cast<RenderObjectAdapter*>(object);
    if (!adapter)
    {
        ObjectFactory::destroyInstance(object);
        return;
    }
    auto* movable = static_cast<MovableObject*>(adapter->getTargetAddress());
    // The adapters filed under the object go before it.
    if (auto* entity = EntityAdapter::castFrom(object))
        EntityAdapter::forget(&entity->getEntity());
    AdapterTable::dropGroup(movable);
    AdapterTable::drop(movable);
    if (Ogre::SceneManager* owner = movable->_getManager())
        owner->destroyMovableObject(movable);
}
} // namespace Ext
} // namespace Ogre
