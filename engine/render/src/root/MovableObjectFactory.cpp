#include "engine/render/root/MovableObjectFactory.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"

namespace Ogre
{
namespace Ext
{
namespace
{
MovableObjectFactory::AdapterMaker s_adapterMaker = nullptr;
} // namespace

MovableObjectFactory::MovableObjectFactory(const std::string& ogreType, const std::string& factoryName,
                                           bool streamable)
    : mOgreType(ogreType), mFactoryName(factoryName), mStreamable(streamable)
{
}

MovableObjectFactory::~MovableObjectFactory() = default;

void MovableObjectFactory::setAdapterMaker(AdapterMaker maker)
{
    s_adapterMaker = maker;
}

OgreObject* MovableObjectFactory::createInstance(const TOgreName& name)
{
    if (!s_adapterMaker)
    {
        engineLog(ENGINE_LOG_ERROR, mFactoryName + ": no reflection of OGRE's " + mOgreType +
                                        " objects is registered; cannot create [" + name.c_str() + "]");
        return nullptr;
    }
    return s_adapterMaker(mOgreType, name);
}

OgreObject* MovableObjectFactory::createAndLoad(Stream& stream)
{
    if (!mStreamable)
        ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED, mFactoryName + "没有实现StreamFactory",
                      "");
    return ObjectFactory::createAndLoad(stream);
}
} // namespace Ext
} // namespace Ogre
