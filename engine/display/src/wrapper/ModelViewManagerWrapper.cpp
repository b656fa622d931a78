#include "engine/display/wrapper/ModelViewManagerWrapper.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/wrapper/NormalModelViewWrapper.h"

namespace Ogre
{
namespace
{
void logInfo(const std::string& text)
{
    engineLog(1, "[3D] " + text);
}

void logWarning(const std::string& text)
{
    engineLog(ENGINE_LOG_CRITICAL, "[3D] " + text);
}
} // namespace

ModelViewManagerWrapper::ModelViewManagerWrapper() : mManager(new ModelViewManager)
{
    mManager->initialise();
}

ModelViewManagerWrapper::~ModelViewManagerWrapper()
{
    cleanupDestroyCache();
    destroyAllModelViews();
    mManager->shutdown();
    mManager.reset();
}

IModelViewWrapper* ModelViewManagerWrapper::createCharacter(const TOgreName& name, const TOgreName& resourceName,
                                                            int loadFlags)
{
    cleanupDestroyCache();
    logInfo("ModelViewManagerWrapper::createCharacter(" + name.toString() + "," + resourceName.toString() + ")");
    if (mByName.count(name))
    {
        logWarning("ModelViewManagerWrapper::createCharacter时模型实体[" + name.toString() + "]已经存在");
        return nullptr;
    }
    if (!mManager->getSceneManager())
    {
        // A view without a scene has no node to place; refuse rather than crash later.
        logWarning("ModelViewManagerWrapper::createCharacter时没有场景管理器: " + name.toString());
        return nullptr;
    }
    std::unique_ptr<NormalModelViewWrapper> wrapper(new NormalModelViewWrapper(this, name));
    try
    {
        wrapper->create(resourceName, loadFlags);
    }
    catch (...)
    {
        // Nothing of the failed character stays: its view goes back and the name is free.
        wrapper->destroyModelView();
        throw;
    }
    IModelViewWrapper* created = wrapper.release();
    mByName[name] = created;
    mByType[created->getTypeName()][name] = created;
    return created;
}

void ModelViewManagerWrapper::destroyModelView(IModelViewWrapper* wrapper)
{
    if (wrapper)
        destroyModelView(wrapper->getName());
}

void ModelViewManagerWrapper::destroyModelView(const TOgreName& name)
{
    mDestroyCache.push_back(name);
    auto it = mByName.find(name);
    if (it != mByName.end())
        it->second->shutdown();
}

IModelViewWrapper* ModelViewManagerWrapper::getByName(const TOgreName& name) const
{
    auto it = mByName.find(name);
    return it == mByName.end() ? nullptr : it->second;
}

void ModelViewManagerWrapper::setMaxShownModelViews(int count)
{
    mManager->setMaxShown(static_cast<std::uint32_t>(count));
}

int ModelViewManagerWrapper::getMaxShownModelViews() const
{
    return static_cast<int>(mManager->getMaxShown());
}

SceneManager* ModelViewManagerWrapper::getSceneManager() const
{
    return mManager->getSceneManager();
}

int ModelViewManagerWrapper::getShownModelViewCount() const
{
    return mManager->getShownCount();
}

void ModelViewManagerWrapper::cleanupDestroyCache()
{
    // A destruction may ask for more; those join this flush.
    for (std::size_t i = 0; i < mDestroyCache.size(); ++i)
    {
        const TOgreName name = mDestroyCache[i];
        logInfo("ModelViewManagerWrapper::cleanupDestroyCache(" + name.toString() + ")");
        auto it = mByName.find(name);
        if (it == mByName.end())
        {
            logWarning("ModelViewManagerWrapper::cleanupDestroyCache时模型实体[" + name.toString() + "]不存在");
            continue;
        }
        IModelViewWrapper* wrapper = it->second;
        auto type = mByType.find(wrapper->getTypeName());
        if (type != mByType.end())
            type->second.erase(name);
        mByName.erase(it);
        if (auto* concrete = dynamic_cast<ModelViewWrapper*>(wrapper))
            concrete->destroyModelView();
        delete wrapper;
    }
    mDestroyCache.clear();
}

void ModelViewManagerWrapper::destroyAllModelViews()
{
    WrapperMap all;
    all.swap(mByName);
    mByType.clear();
    for (auto& entry : all)
    {
        logInfo("ModelViewManagerWrapper::destroyAllModelViews(" + entry.first.toString() + ")");
        if (auto* concrete = dynamic_cast<ModelViewWrapper*>(entry.second))
            concrete->destroyModelView();
        delete entry.second;
    }
}

void ModelViewManagerWrapper::update(float timeSinceLastFrame)
{
    if (!mManager->isEnabled())
        return;
    cleanupDestroyCache();
    mManager->update(timeSinceLastFrame);
    if (mManager->getHideAll())
        return;
    // A client may create or destroy characters from its notifications: walk a copy of
    // the names and look each one up again.
    mUpdateOrder.clear();
    for (auto& type : mByType)
        for (auto& entry : type.second)
            mUpdateOrder.push_back(entry.first);
    for (const TOgreName& name : mUpdateOrder)
    {
        auto it = mByName.find(name);
        if (it == mByName.end())
            continue;
        if (auto* concrete = dynamic_cast<ModelViewWrapper*>(it->second))
            concrete->update(timeSinceLastFrame);
    }
}
} // namespace Ogre
