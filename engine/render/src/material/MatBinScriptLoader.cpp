#include "engine/render/material/MatBinScriptLoader.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/render/material/TechniqueAdapter.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/render/effect/TextureEffect.h"
#include "engine/render/gpu/GpuProgramParametersAdapter.h"

#include <OgreException.h>
#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>

#include <string>
#include <vector>

namespace Ogre
{
namespace Ext
{
MatBinScriptLoader::MatBinScriptLoader() : mPatterns{"*.matbin"}
{
}

MatBinScriptLoader::~MatBinScriptLoader()
{
    uninstall();
}

void MatBinScriptLoader::install()
{
    if (mInstalled)
        return;
    ResourceGroupManager::getSingleton()._registerScriptLoader(this);
    mInstalled = true;
}

void MatBinScriptLoader::uninstall()
{
    if (!mInstalled)
        return;
    if (ResourceGroupManager* groups = ResourceGroupManager::getSingletonPtr())
        groups->_unregisterScriptLoader(this);
    mInstalled = false;
}

void MatBinScriptLoader::parseScript(Ogre::DataStreamPtr& stream, const String&)
{
    load(stream);
}

std::size_t MatBinScriptLoader::load(const Ogre::DataStreamPtr& stream)
{
    if (!stream)
        return 0;
    Stream graph(stream);
    // A material file names classes itself: only what a material is made of is created.
    graph.setAllowedClasses({MaterialAdapter::getStaticClassInfo(), TechniqueAdapter::getStaticClassInfo(),
                             PassAdapter::getStaticClassInfo(), TextureUnitStateAdapter::getStaticClassInfo(),
                             TextureEffect::getStaticClassInfo(), GpuProgramParametersAdapter::getStaticClassInfo()});
    // A damaged element graph inside the file (one without its root) leaves objects that
    // no parent adopts and no one destroys; the staging materials holding them go with it.
    const unsigned long staged = MaterialStaging::made();
    auto removeLeftovers = [&stream, staged] {
        if (const std::size_t left = MaterialStaging::removeMadeAfter(staged))
            engineLog(ENGINE_LOG_ERROR, "材质文件[" + stream->getName() + "]里有" + std::to_string(left) +
                                            "个对象不属于任何材质，已丢弃");
    };
    bool loaded = false;
    try
    {
        loaded = graph.loadAll();
    }
    catch (const Ogre::Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "读取材质文件失败：[" + stream->getName() + "]，" + e.getDescription());
    }
    if (!loaded)
    {
        // Materials that took their names before the file was refused leave again: a
        // refused file adds nothing.
        std::vector<std::pair<String, String>> joined;
        for (const ObjectBag& entry : graph.getBag())
        {
            auto* material = entry.object && !graph.isHandleOwned(entry.object) ? MaterialAdapter::castFrom(entry.object)
                                                                                 : nullptr;
            if (material && material->isAlive() && !MaterialStaging::isStaging(&material->getMaterial()))
                joined.emplace_back(material->getMaterial().getName(), material->getMaterial().getGroup());
        }
        graph.destroyLoadedObjects();
        for (const auto& [name, group] : joined)
        {
            if (MaterialPtr material = MaterialManager::getSingleton().getByName(name, group))
            {
                MaterialAdapter::forget(material.get());
                MaterialManager::getSingleton().remove(material);
            }
        }
        removeLeftovers();
        return 0;
    }
    std::size_t added = 0;
    std::vector<OgreObject*> discarded;
    for (const ObjectBag& entry : graph.getBag())
    {
        if (!entry.object || graph.isHandleOwned(entry.object))
            continue;
        auto* material = MaterialAdapter::castFrom(entry.object);
        // A loaded material took its name and joined the manager; one still staged had
        // a name in use (or none) and goes again, quietly.
        if (material && entry.include && !MaterialStaging::isStaging(&material->getMaterial()))
            ++added;
        else
            discarded.push_back(entry.object);
    }
    for (OgreObject* object : discarded)
        OgreObject::destroyObject(object);
    removeLeftovers();
    return added;
}
} // namespace Ext
} // namespace Ogre
