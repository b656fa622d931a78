#include "engine/render/glplugin/HighLevelGpuProgramObjectFactory.h"

#include "engine/core/log/EngineLog.h"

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

OgreObject* HighLevelGpuProgramObjectFactory::createInstance(const TOgreName& name)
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
    HighLevelGpuProgramPtr program = programs->createProgram(name.c_str(), RGN_DEFAULT, mLanguage, GPT_VERTEX_PROGRAM);
    OgreObject* object = s_adapterMaker(program);
    if (!object)
        programs->remove(program);
    return object;
}
} // namespace Ext
} // namespace Ogre
