#include "engine/render/reflect/RenderObjectMakers.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/glplugin/HighLevelGpuProgramObjectFactory.h"
#include "engine/render/gpu/GpuProgramAdapter.h"
#include "engine/render/root/MovableObjectFactory.h"
#include "engine/render/particle/BillboardSetAdapter.h"
#include "engine/render/scene/EntityAdapter.h"

#include <OgreBillboardSet.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

namespace Ogre
{
namespace Ext
{
namespace
{
OgreObject* makeEntity(const TOgreName& name, StreamSerialiser* head)
{
    const std::string label = std::string("Entity: cannot create [") + name.c_str() + "]";
    if (!head)
    {
        engineLog(ENGINE_LOG_ERROR, label + ": OGRE makes an entity only with its mesh");
        return nullptr;
    }
    std::string mesh;
    head->read(&mesh);
    if (mesh.empty())
    {
        engineLog(ENGINE_LOG_ERROR, label + ": the entry names no mesh");
        return nullptr;
    }
    Ogre::SceneManager* scene = RenderObjectMakers::sceneManagerFor("Entity", name);
    if (!scene)
        return nullptr;
    if (!name.isNone() && scene->hasEntity(name.toString()))
    {
        engineLog(ENGINE_LOG_ERROR, label + ": the name is taken");
        return nullptr;
    }
    try
    {
        Entity* entity = name.isNone() ? scene->createEntity(mesh) : scene->createEntity(name.toString(), mesh);
        return EntityAdapter::of(entity);
    }
    catch (const Ogre::Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, label + " of mesh [" + mesh + "]: " + e.getDescription());
        return nullptr;
    }
}

// A billboard set needs nothing beyond its name; the engine's factory makes it.
OgreObject* makeBillboardSet(const TOgreName& name, StreamSerialiser*)
{
    Ogre::SceneManager* scene = RenderObjectMakers::sceneManagerFor("BillboardSet", name);
    if (!scene)
        return nullptr;
    if (!name.isNone() && scene->hasBillboardSet(name.toString()))
    {
        engineLog(ENGINE_LOG_ERROR, std::string("BillboardSet: cannot create [") + name.c_str() + "]: the name is taken");
        return nullptr;
    }
    Ogre::BillboardSet* set = name.isNone() ? scene->createBillboardSet() : scene->createBillboardSet(name.toString());
    return BillboardSetAdapter::of(set);
}

OgreObject* makeProgram(const HighLevelGpuProgramPtr& program)
{
    return GpuProgramAdapter::of(program.get());
}
} // namespace

void RenderObjectMakers::install()
{
    MovableObjectFactory::setAdapterMaker("Entity", makeEntity);
    MovableObjectFactory::setAdapterMaker("BillboardSet", makeBillboardSet);
    HighLevelGpuProgramObjectFactory::setAdapterMaker(makeProgram);
}

void RenderObjectMakers::uninstall()
{
    MovableObjectFactory::setAdapterMaker("Entity", nullptr);
    MovableObjectFactory::setAdapterMaker("BillboardSet", nullptr);
    HighLevelGpuProgramObjectFactory::setAdapterMaker(nullptr);
}

Ogre::SceneManager* RenderObjectMakers::sceneManagerFor(const char* className, const TOgreName& name)
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root)
    {
        if (Ogre::SceneManager* current = root->_getCurrentSceneManager())
            return current;
        const SceneManagerEnumerator::Instances& scenes = root->getSceneManagers();
        if (!scenes.empty())
            return scenes.begin()->second;
    }
    engineLog(ENGINE_LOG_ERROR,
              std::string(className) + ": no scene manager to create [" + name.c_str() + "] in");
    return nullptr;
}
} // namespace Ext
} // namespace Ogre
