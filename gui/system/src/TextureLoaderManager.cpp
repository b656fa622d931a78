#include "gui/system/TextureLoaderManager.h"

#include "engine/core/baseroot/BaseRoot.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/netfs/NetFileListener.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreException.h>
#include <OgreTextureManager.h>
#include <OgreTimer.h>

#include <cassert>

namespace Ogre {
namespace {
TextureLoaderManager* g_manager = nullptr;
}

// One background open; deletes itself with its outcome and finds the manager through a
// shared slot that the manager clears when it goes.
class TextureLoaderManager::PendingOpen : public NetFileListener
{
public:
    explicit PendingOpen(std::shared_ptr<TextureLoaderManager*> manager) : mManager(std::move(manager)) {}
    void onSuccess(const TOgreName& name, void*) override { finish(name, true); }
    void onFailed(const TOgreName& name, void*) override { finish(name, false); }
    void onCanceled(const TOgreName& name, void*) override { finish(name, false); }

private:
    void finish(const TOgreName& name, bool ready)
    {
        if (TextureLoaderManager* manager = *mManager) {
            if (ready)
                manager->onReady(name);
            else
                manager->onNoFile(name);
        }
        delete this;
    }
    std::shared_ptr<TextureLoaderManager*> mManager;
};

TextureLoaderManager::TextureLoaderManager(Clock clock, Loader loader, Unloader unloader)
    : mClock(std::move(clock)), mLoader(std::move(loader)), mUnloader(std::move(unloader)),
      mSelf(std::make_shared<TextureLoaderManager*>(this))
{
    assert(!g_manager);
    g_manager = this;
    if (!mLoader) {
        mLoader = [](const TOgreName& name) {
            return TextureManager::getSingleton().load(name.toString(), Ext::ResourceManagerHelper::getGroup(),
                                                       TEX_TYPE_2D, 0, 1.0f, false, PF_UNKNOWN);
        };
    }
    if (!mUnloader) {
        mUnloader = [](const TOgreName& name) {
            if (TextureManager* textures = TextureManager::getSingletonPtr())
                textures->unload(name.toString(), Ext::ResourceManagerHelper::getGroup());
        };
    }
}

TextureLoaderManager::~TextureLoaderManager()
{
    *mSelf = nullptr;
    for (auto& entry : mTextures) {
        if (entry.second.texture) {
            entry.second.texture.reset();
            mUnloader(entry.first);
        }
    }
    mTextures.clear();
    if (g_manager == this)
        g_manager = nullptr;
}

TextureLoaderManager* TextureLoaderManager::getSingletonPtr()
{
    return g_manager;
}

std::uint32_t TextureLoaderManager::now() const
{
    if (mClock)
        return mClock();
    BaseRoot* root = BaseRoot::getSingletonPtr();
    return root && root->getTimer() ? static_cast<std::uint32_t>(root->getTimer()->getMilliseconds()) : 0;
}

const TexturePtr& TextureLoaderManager::request(const TOgreName& name)
{
    TextureInfo& info = mTextures[name];
    info.lastUse = now();
    if (!info.requested) {
        info.requested = true;
        fetch(name);
    }
    // The fetch may have dropped the entry.
    static const TexturePtr none;
    auto found = mTextures.find(name);
    return found != mTextures.end() ? found->second.texture : none;
}

void TextureLoaderManager::fetch(const TOgreName& name)
{
    NetFileSystem* files = NetFileSystem::getSingletonPtr();
    if (!files) {
        loadNow(name);
        return;
    }
    Ext::DataStreamPtr stream;
    try {
        stream = files->openFile(name);
    } catch (const Exception&) {
        loadNow(name);
        return;
    }
    if (stream) {
        loadNow(name);
        return;
    }
    auto* pending = new PendingOpen(mSelf);
    if (!files->asyncOpenFile(name, kPriority, pending, nullptr)) {
        // No background loader: waiting would never end. A later request tries again.
        delete pending;
        engineLog(ENGINE_LOG_ERROR, "TextureLoaderManager: " + name.toString() + " is not on disk and cannot be fetched");
        mTextures.erase(name);
    }
}

bool TextureLoaderManager::loadNow(const TOgreName& name)
{
    auto found = mTextures.find(name);
    if (found == mTextures.end())
        return false;
    found->second.texture = mLoader(name);
    return true;
}

void TextureLoaderManager::onReady(const TOgreName& name)
{
    try {
        loadNow(name);
    } catch (const std::exception& e) {
        // Called from the file system's update: the error stops here.
        engineLog(ENGINE_LOG_ERROR, "TextureLoaderManager: " + name.toString() + ": " + e.what());
        mTextures.erase(name);
    }
}

void TextureLoaderManager::onNoFile(const TOgreName& name)
{
    mTextures.erase(name);
}

void TextureLoaderManager::update(float)
{
    const std::uint32_t current = now();
    for (auto it = mTextures.begin(); it != mTextures.end();) {
        if (it->second.texture && static_cast<std::uint32_t>(current - it->second.lastUse) > kUnusedMs) {
            const TOgreName name = it->first;
            it->second.texture.reset();
            it = mTextures.erase(it);
            mUnloader(name);
        } else {
            ++it;
        }
    }
}

}  // namespace Ogre
