#pragma once
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/quadtree/AxisAlignedBox2D.h"
#include "engine/scene2d/quadtree/TQuadTreeSceneManager.h"

#include <atomic>
#include <memory>

namespace Ogre
{
class ILayerManager;
class ReferanceResourceVisitor;
namespace Ext
{
class Resource;
}

class Layer : public ILayer
{
public:
    using QuadTree = QT::TQuadTreeSceneManager<Scene2DObjectNode>;

    static const std::uint32_t CHUNK_ID;         // "S2DL"
    static const std::uint16_t CHUNK_VERSION = 6;
    static const std::int32_t QUADTREE_DEPTH = 8;
    static const char* const MASK_MATERIAL;      // "LayerMask"

    Layer(const TOgreName& name, ILayerManager* owner);
    ~Layer() override;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    void addObject(Scene2DObjectNode* node) override;
    void removeObject(Scene2DObjectNode* node) override;
    void clearObjects(bool destroy) override;
    void setVisible(bool visible) override { mVisible = visible; }
    bool isVisible() const override { return mVisible; }
    void setFlag(bool flag) override { mFlag = flag; }
    bool getFlag() const override { return mFlag; }
    // Kept raw; used rounded towards zero to two decimals.
    void setParallaxFactor(const Vector2& factor) override;
    const Vector2& getParallaxFactor() const override { return mParallaxFactor; }
    const Vector2& getRawParallaxFactor() const override { return mRawParallaxFactor; }
    const ObjectSet& getObjects() const override { return mObjects; }
    const TOgreName& getName() const override { return mName; }
    ICanvas* getCanvas() const override { return mCanvas; }
    void writeLayer(Ext::StreamSerialiser& serialiser) override;
    // A damaged chunk throws; the objects read so far stay.
    void readLayer(Ext::StreamSerialiser& serialiser) override;
    void updateRange(const Vector2& centre, const Vector2& keepSize, const Vector2& loadSize, bool asynchronous,
                     IScene2DProgress* progress) override;
    void finishLoading(IScene2DProgress* progress) override;
    Camera* getCamera() const override { return mCamera; }
    void setOffset(const Vector2& offset) override { mOffset = offset; }
    const Vector2& getOffset() const override { return mOffset; }
    bool hasMask() const override { return !mMaskTexture.isNone(); }
    void setMask(const TOgreName& texture) override;
    const TOgreName& getMaskTexture() const override { return mMaskTexture; }
    bool getMaskGeometry(Renderable*& renderable, Pass*& pass) override;
    // Refused (unchanged) on the manager's object layer.
    void setUserValue(std::uint32_t value) override;
    std::uint32_t getUserValue() const override { return mUserValue; }
    bool intersectsKeepRect(const AxisAlignedBox2D& box) const override;
    bool intersectsLoadRect(const AxisAlignedBox2D& box) const override;
    void setName(const TOgreName& name) override { mName = name; }

    // Reports the mask texture; the objects' resources report themselves.
    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth);
    // The canvas and camera named scene name + "_" + layer name.
    void createCanvas();
    // Back to no objects, no canvas, camera or mask object; the mask texture stays.
    void unload();

    bool isReady() const { return mReady; }
    void setReady(bool ready) { mReady = ready; }
    ManualObject* getMaskObject() const { return mMaskObject; }
    const TOgreName& getMaskObjectName() const { return mMaskObjectName; }
    const ObjectSet& getNodesInRange() const { return mNodesInRange; }
    QuadTree& getQuadTree() { return *mQuadTree; }
    ILayerManager* getOwner() const { return mOwner; }

private:
    void readObject(Ext::StreamSerialiser& serialiser);
    DataStreamPtr readWholeChunk(Ext::StreamSerialiser& serialiser, std::uint32_t id, const char* what,
                                 const char* source);
    void destroyMask();
    void destroyCanvas();
    static bool intersectsRect(const AxisAlignedBox2D& box, const Vector2& centre, const Vector2& size);

    std::unique_ptr<QuadTree> mQuadTree;
    ObjectSet mObjects;
    ILayerManager* mOwner;
    ObjectSet mNodesInRange;
    ICanvas* mCanvas = nullptr;
    Vector2 mParallaxFactor = Vector2::UNIT_SCALE;
    Vector2 mRawParallaxFactor = Vector2::UNIT_SCALE;
    TOgreName mName;
    bool mFlag = false;
    bool mVisible = true;
    Camera* mCamera = nullptr;
    SceneNode* mCameraNode = nullptr;
    Vector2 mOffset = Vector2::ZERO;
    ManualObject* mMaskObject = nullptr;
    TOgreName mMaskTexture;
    TOgreName mMaskObjectName;
    bool mReady = false;
    std::uint32_t mUserValue = 0;
    Vector2 mRangeCentre = Vector2::ZERO;
    Vector2 mKeepSize = Vector2::ZERO;
    Vector2 mLoadSize = Vector2::ZERO;

    static std::atomic<std::uint32_t> msMaskCounter;
};
} // namespace Ogre
