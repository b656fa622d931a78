#pragma once
#include "engine/scene2d/scene/IScene2D.h"
#include "engine/scene2d/scene/Scene2DHeader.h"

#include <OgreFrameListener.h>
#include <OgreResource.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace Ogre
{
class CameraAreaManager;
class ICollisionObject;
class ICollisionWorld;
class LayerManager;
class Scene2DDebugger;
class Scene2DNavigator;
class Scene2DParameters;
class Scene2DCanvasRenderer;
class Scene2DResource;

// One loaded map: owns its layers, blocks, camera areas, navigator, debugger,
// coordinates, parameters and canvas renderer, keeps its scene file resource, caches the
// data files its parts open and runs the stand animations of the characters in it.
class Scene2D : public IScene2D, public FrameListener
{
    OGRE_DECLARE_CLASS(Scene2D)

public:
    enum RendererKind : std::int32_t
    {
        RENDERER_NONE = 0,
        RENDERER_SCENE = 1,
        RENDERER_CANVAS = 2,
        RENDERER_NULL = 3,
    };
    // Seconds a file touched again stays cached after its last holder lets go.
    static constexpr float FILE_TIME_TO_LIVE = 5.0f;

    // Where the scene's world starts and how many world units it spans.
    struct Extent
    {
        Vector2 origin = Vector2::ZERO;
        std::int32_t width = 0;
        std::int32_t height = 0;
        bool valid = false; // false for a size that is negative, not a number or past 32 bits
    };
    static Extent computeExtent(const Scene2DHeader& header);
    // Bytes of the extent grid a header asks for; the largest value when its size is invalid.
    static std::uint64_t getExtentBytes(const Scene2DHeader& header);

    explicit Scene2D(const TOgreName& name);
    ~Scene2D() override;
    Scene2D(const Scene2D&) = delete;
    Scene2D& operator=(const Scene2D&) = delete;

    // Builds the members and reads the block, layer and camera-area files; a missing or
    // damaged file throws.
    void load(const ResourcePtr& resource);
    // A header whose extent grid is invalid or passes the memory limit is refused with a log
    // line and InvalidParametersException, before any member is made.
    void initialise(const ResourcePtr& resource);
    // 0 takes the scene system's limit.
    void setExtentMemoryLimit(std::uint64_t bytes) { mExtentMemoryLimit = bytes; }
    void postInitialise(ICollisionWorld* world, SceneManager* manager, std::int32_t rendererKind);
    void shutdown();
    bool isInitialised() const { return mInitialised; }

    const ResourcePtr& getResource() const { return mResource; }
    Scene2DResource* getSceneResource() const;
    void setSceneManager(SceneManager* manager);
    SceneManager* getSceneManager() const override { return mSceneManager; }
    std::uint16_t getWidth() const { return mWidth; }
    std::uint16_t getHeight() const { return mHeight; }
    Vector2 getPixelSize() const override;
    ICanvasRenderer* getCanvasRenderer() const override { return mCanvasRenderer; }
    Coordinate2D* getCoordinate() const override { return mCoordinate.get(); }
    IScene2DNavigator* getNavigator() const override;
    StaticBlock* getExtentBlock() const override { return mExtentBlock.get(); }
    Scene2DDebugger* getDebugger() const { return mDebugger.get(); }
    StaticBlock* getStaticBlock() const override { return mStaticBlock.get(); }
    void save(Ext::StreamSerialiser& serialiser);
    ILayerManager* getLayerManager() const override;
    ICameraAreaManager* getCameraAreaManager() const override;
    void addStandAnimation(MovableObject* object) override;
    void addAnimationState(AnimationState* state);
    void removeStandAnimation(MovableObject* object) override;
    void removeAnimationState(AnimationState* state);
    DataStreamPtr openFile(const std::string& name) override;
    void closeFile(const std::string& name) override;
    // 0 when the kind is the current one; -1 and a log line when it cannot be made.
    // Another kind than 1, 2 or 3 throws InvalidParametersException.
    std::int32_t SetRenderer(std::int32_t kind);
    std::int32_t getRendererKind() const { return mRendererKind; }
    // The renderer of kind 1; null with another kind.
    Scene2DCanvasRenderer* getSceneCanvasRenderer() const;
    void setSpritesHitTestable(bool on);
    bool isSpritesHitTestable() const;
    void setAllObjectsHitTestable(bool on);
    bool isAllObjectsHitTestable() const;
    // Viewport backgrounds need the renderer of kind 1; another kind logs.
    void addBackground(const TOgreName& texture, const Vector2& size);
    void removeBackground(const TOgreName& texture);

    bool frameStarted(const FrameEvent& event) override;
    // Counts time down for the cached files nobody else holds.
    void updateFileCache(float seconds);

    static void SetScene2DParameter(Scene2DParameters* parameters, SceneManager* manager);
    // The enabled, looping "Stand" state of an entity; null for anything else.
    static AnimationState* getStandAnimationState(MovableObject* object);

    const std::vector<ICollisionObject*>& getCollisionObjects() const { return mCollisionObjects; }
    const std::set<AnimationState*>& getAnimationStates() const { return mAnimationStates; }
    std::size_t getCachedFileCount();

private:
    struct FileData
    {
        std::shared_ptr<MemoryDataStream> bytes;
        float timeToLive = 0;
    };

    void installRenderer(ICanvasRenderer* renderer, std::int32_t kind);
    void createGroundSquares();
    void loadTiles();

    std::uint16_t mWidth = 0;
    std::uint16_t mHeight = 0;
    SceneManager* mSceneManager = nullptr;
    std::unique_ptr<Coordinate2D> mCoordinate;
    std::unique_ptr<Scene2DNavigator> mNavigator;
    std::unique_ptr<Scene2DDebugger> mDebugger;
    std::unique_ptr<StaticBlock> mExtentBlock;
    std::unique_ptr<StaticBlock> mStaticBlock;
    ICanvasRenderer* mCanvasRenderer = nullptr;
    ResourcePtr mResource;
    std::vector<ICollisionObject*> mCollisionObjects;
    ICollisionWorld* mCollisionWorld = nullptr;
    bool mInitialised = false;
    std::unique_ptr<LayerManager> mLayerManager;
    std::unique_ptr<CameraAreaManager> mCameraAreaManager;
    std::set<AnimationState*> mAnimationStates;
    std::unique_ptr<Scene2DParameters> mParameters;
    std::mutex mFileCacheLock;
    std::map<TOgreName, FileData> mFileCache;
    std::int32_t mRendererKind = RENDERER_NONE;
    bool mListening = false;
    std::uint64_t mExtentMemoryLimit = 0;
};
} // namespace Ogre
