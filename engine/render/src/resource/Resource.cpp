#include "engine/render/resource/Resource.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/render/resource/ResourceManager.h"

#include <algorithm>

namespace Ogre
{
namespace Ext
{
Resource::Resource() : Ogre::Resource() {}

Resource::Resource(ResourceManager* creator, const TOgreName& name, ResourceHandle handle, bool isManual,
                   ManualResourceLoader* loader)
    : Ogre::Resource(creator, name.toString(), handle, BLANKSTRING, isManual, loader)
    , OgreObject(name)
    , mEngineCreator(creator)
{
}

Resource::~Resource() = default;

void Resource::setName(const TOgreName& name)
{
    OgreObject::setName(name);
    Ogre::Resource::mName = name.toString();
}

void Resource::setOrigin(const TOgreName& origin)
{
    mOriginName = origin;
    _notifyOrigin(origin.toString());
}

ResourcePtr Resource::getSharedPtr()
{
    return ResourcePtr(weak_from_this().lock());
}

void Resource::waitForOtherLoad()
{
    // The loading thread holds the lock for its whole load.
    while (mLoadingState.load() == LOADSTATE_LOADING)
    {
        std::lock_guard<std::recursive_mutex> wait(mLock);
    }
    if (mLoadingState.load() != LOADSTATE_LOADED)
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "Another thread failed in resource operation", "Resource::load");
}

void Resource::load(bool backgroundThread)
{
    if (mIsBackgroundLoaded && !backgroundThread)
        return;
    LoadingState state = mLoadingState.load();
    if (state == LOADSTATE_LOADING)
    {
        waitForOtherLoad();
        return;
    }
    if (state != LOADSTATE_UNLOADED)
        return;
    if (!mLoadingState.compare_exchange_strong(state, LOADSTATE_LOADING))
    {
        // Another thread won the exchange; it may already have finished.
        if (state == LOADSTATE_LOADING)
            waitForOtherLoad();
        return;
    }

    engineLog(ENGINE_LOG_NORMAL, "载入Ogre资源: '" + OgreObject::getName().toString() + "'");
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        try
        {
            preLoadImpl();
            if (mIsManual)
            {
                if (mLoader)
                    mLoader->loadResource(this);
                else
                {
                    const String type = mCreator ? mCreator->getResourceType() : String();
                    engineLog(ENGINE_LOG_NORMAL, "WARNING: " + type + " instance '" + OgreObject::getName().toString() +
                                                     "' was defined as manually loaded, but no manual loader was "
                                                     "provided. This Resource will be lost if it has to be reloaded.");
                }
            }
            else
                loadImpl();
            mSize = calculateSize();
            postLoadImpl();
        }
        catch (...)
        {
            mLoadingState.store(LOADSTATE_UNLOADED);
            throw;
        }
        // Set while the lock is held, so a waiter never sees the load end without it.
        mLoadingState.store(LOADSTATE_LOADED);
    }
    if (mIsBackgroundLoaded)
        _fireLoadingComplete(false);
}

void Resource::unload()
{
    LoadingState state = LOADSTATE_LOADED;
    if (!mLoadingState.compare_exchange_strong(state, LOADSTATE_UNLOADING))
        return;
    engineLog(ENGINE_LOG_NORMAL, "卸载Ogre资源: '" + OgreObject::getName().toString() + "'");
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        preUnloadImpl();
        unloadImpl();
        postUnloadImpl();
    }
    mLoadingState.store(LOADSTATE_UNLOADED);
    _fireUnloadingComplete();
}

void Resource::reload(LoadingFlags)
{
    std::lock_guard<std::recursive_mutex> guard(mLock);
    if (mLoadingState.load() == LOADSTATE_LOADED)
    {
        unload();
        load(false);
    }
}

void Resource::touch()
{
    load(false);
}

void Resource::escalateLoading()
{
    load(true);
    _fireLoadingComplete(true);
}

void Resource::addListener(Listener* listener)
{
    std::lock_guard<std::mutex> guard(mListenerLock);
    mListeners.push_back(listener);
}

void Resource::removeListener(Listener* listener)
{
    std::lock_guard<std::mutex> guard(mListenerLock);
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

void Resource::_fireLoadingComplete(bool wasBackground)
{
    {
        std::lock_guard<std::mutex> guard(mListenerLock);
        for (Listener* listener : mListeners)
        {
            if (wasBackground)
                listener->backgroundLoadingComplete(this);
            listener->loadingComplete(this);
        }
    }
    Ogre::Resource::_fireLoadingComplete(wasBackground);
}

void Resource::_fireUnloadingComplete()
{
    {
        std::lock_guard<std::mutex> guard(mListenerLock);
        for (Listener* listener : mListeners)
            listener->unloadingComplete(this);
    }
    Ogre::Resource::_fireUnloadingComplete();
}

void Resource::visitReferences(ReferanceResourceVisitor* visitor, Resource* parent, int depth)
{
    visitor->visit(parent, this, depth);
}

void Resource::collectReferencedFiles(NameSet&) {}
} // namespace Ext
} // namespace Ogre
