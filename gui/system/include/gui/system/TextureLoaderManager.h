#pragma once
// GUI textures fetched through the network file system and unloaded when no visible
// window has asked for them for more than ten seconds.
#include "engine/core/name/TOgreName.h"

#include <OgreTexture.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Ogre {

class TextureLoaderManager
{
public:
    static constexpr std::uint32_t kUnusedMs = 10000;
    static constexpr std::uint16_t kPriority = 50;
    using Clock = std::function<std::uint32_t()>;
    // Loads a texture now; may throw the rendering core's exception.
    using Loader = std::function<TexturePtr(const TOgreName&)>;
    using Unloader = std::function<void(const TOgreName&)>;

    struct TextureInfo
    {
        bool requested = false;
        TexturePtr texture;
        std::uint32_t lastUse = 0;
    };

    // One at a time. Without a clock, the base root's timer; without a loader or
    // unloader, the rendering core's texture manager.
    explicit TextureLoaderManager(Clock clock = Clock(), Loader loader = Loader(), Unloader unloader = Unloader());
    ~TextureLoaderManager();
    TextureLoaderManager(const TextureLoaderManager&) = delete;
    TextureLoaderManager& operator=(const TextureLoaderManager&) = delete;
    static TextureLoaderManager* getSingletonPtr();

    // The texture of a file, null until it arrives; every call renews its use.
    const TexturePtr& request(const TOgreName& name);
    // Once a frame: unloads what has been unused for more than kUnusedMs.
    void update(float seconds);

    // Outcomes of a background open, on the main thread.
    void onReady(const TOgreName& name);
    void onNoFile(const TOgreName& name);

    const std::map<TOgreName, TextureInfo>& getTextures() const { return mTextures; }

private:
    class PendingOpen;
    void fetch(const TOgreName& name);
    bool loadNow(const TOgreName& name);
    std::uint32_t now() const;

    std::map<TOgreName, TextureInfo> mTextures;
    Clock mClock;
    Loader mLoader;
    Unloader mUnloader;
    // Cleared when the manager goes: a late outcome then finds no manager.
    std::shared_ptr<TextureLoaderManager*> mSelf;
};

}  // namespace Ogre
