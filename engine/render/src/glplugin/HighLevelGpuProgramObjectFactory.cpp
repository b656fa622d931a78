#include "engine/render/glplugin/HighLevelGpuProgramObjectFactory.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/gpu/GpuProgramAdapter.h"

#include <OgreHighLevelGpuProgramManager.h>
#include <OgreResourceGroupManager.h>

namespace Ogre
{
namespace Ext
{
namespace
{
HighLevelGpuProgramObjectFactory::AdapterMaker s_adapterMaker = nullptr;
} // namespace

HighLevelGpuProgramObjectFactory::HighLevelGpuProgramObjectFactory(const String& language) : mLanguage(language)
{
}

HighLevelGpuProgramObjectFactory::~HighLevelGpuProgramObjectFactory() = default;

void HighLevelGpuProgramObjectFactory::setAdapterMaker(AdapterMaker maker)
{
    s_adapterMaker = maker;
}

OgreObject* HighLevelGpuProgramObjectFactory::createNamed(const TOgreName& name, StreamSerialiser*)
{
    HighLevelGpuProgramManager* programs = HighLevelGpuProgramManager::getSingletonPtr();
    if (!programs || !programs->isLanguageSupported(mLanguage))
    {
        engineLog(ENGINE_LOG_ERROR, "HighLevelGpuProgramObjectFactory: no " + mLanguage + " programs; cannot create [" +
                                        name.c_str() + "]");
        return nullptr;
    }
    if (!s_adapterMaker)
    {
        engineLog(ENGINE_LOG_ERROR, String("HighLevelGpuProgramObjectFactory: no reflection of GPU programs is "
                                           "registered; cannot create [") +
                                        name.c_str() + "]");
        return nullptr;
    }
    if (name.isNone())
    {
        engineLog(ENGINE_LOG_ERROR, "HighLevelGpuProgramObjectFactory: a program needs a name");
        return nullptr;
    }
    if (programs->resourceExists(name.c_str()))
    {
        engineLog(ENGINE_LOG_ERROR, String("HighLevelGpuProgramObjectFactory: cannot create [") + name.c_str() +
                                        "]: the name is taken");
        return nullptr;
    }
    HighLevelGpuProgramPtr program = programs->createProgram(name.c_str(), RGN_DEFAULT, mLanguage, GPT_VERTEX_PROGRAM);
    OgreObject* object = s_adapterMaker(program);
    if (!object)
        programs->remove(program);
    return object;
}

void HighLevelGpuProgramObjectFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = GpuProgramAdapter::castFrom(object);
    if (!adapter)
    {
        ObjectFactory::destroyInstance(object);
        return;
    }
    GpuProgram* program = &adapter->getProgram();
    const bool alive = adapter->isAlive();
    GpuProgramAdapter::forget(program);
    if (!alive)
        return;
    if (HighLevelGpuProgramManager* programs = HighLevelGpuProgramManager::getSingletonPtr())
        programs->remove(program->getHandle());
}
} // namespace Ext
} // namespace Ogre
