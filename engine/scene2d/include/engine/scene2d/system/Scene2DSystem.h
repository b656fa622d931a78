#pragma once
#include "engine/render/resource/ResourceManager.h"
#include "engine/scene2d/scene/Scene2DHeader.h"

#include <map>

namespace Ogre
{
class Coordinate2D;
class IScene2D;
class Scene2D;

// The resource manager of the scene files (type "Scene2D") and the registry of the live
// scenes by name.
class Scene2DSystem : public Ext::ResourceManager
{
public:
    using SceneMap = std::map<TOgreName, Scene2D*>;

    // Bytes the extent grid of one scene may take.
    static constexpr std::uint64_t DEFAULT_EXTENT_MEMORY_LIMIT = 256ull * 1024 * 1024;

    Scene2DSystem();
    // Forgets the scenes it still names without destroying them.
    ~Scene2DSystem() override;
    Scene2DSystem(const Scene2DSystem&) = delete;
    Scene2DSystem& operator=(const Scene2DSystem&) = delete;

    static Scene2DSystem* getSingletonPtr();
    static Scene2DSystem& getSingleton();

    // Loads the scene file and a scene of that name from it. A name in use throws
    // ItemIdentityException (code 5); a scene whose files cannot be read is taken out
    // again and the error goes on to the caller.
    Scene2D* loadScene(const TOgreName& resourceName, const TOgreName& sceneName);
    // An empty scene of that header; it reads no file.
    Scene2D* createScene(const TOgreName& sceneName, const Scene2DHeader& header);
    // Not registered: the caller owns it.
    Scene2D* createPrivateScene(const TOgreName& sceneName, const TOgreName& resourceName);
    Scene2D* getScene(const TOgreName& sceneName) const;
    void destroyScene(IScene2D* scene);
    void destroyScene(const TOgreName& sceneName);
    Coordinate2D* createCoordinate(const Vector2& tileSize, const Vector2& origin, const Vector2& cellSize);
    const SceneMap& getScenes() const { return mScenes; }
    // A scene whose header asks for a larger extent grid is refused.
    void setExtentMemoryLimit(std::uint64_t bytes) { mExtentMemoryLimit = bytes; }
    std::uint64_t getExtentMemoryLimit() const { return mExtentMemoryLimit; }

protected:
    Ext::Resource* createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                              ManualResourceLoader* loader, const NameValuePairList* params) override;

private:
    SceneMap mScenes;
    std::uint64_t mExtentMemoryLimit = DEFAULT_EXTENT_MEMORY_LIMIT;
};
} // namespace Ogre
