#pragma once
#include "engine/canvas/sprite/ISprite.h"
#include "engine/canvas/sprite/SpriteGroupBuilder.h"
#include "engine/canvas/sprite/SpriteVertexGroup.h"

namespace Ogre
{
class ICanvasRenderer;

// The sprite base: placement, colour and blend state, lazily rebuilt geometry (vertex
// groups in sprite space), transform and boxes. Moving, scaling or rotating never
// rebuilds the geometry: the renderer transforms the groups while it batches them.
class Sprite : public ISprite
{
    OGRE_DECLARE_CLASS(Sprite)

public:
    Sprite(const TOgreName& name, ICanvas* canvas);
    ~Sprite() override;

    ICanvas* getCanvas() const override { return mCanvas; }
    void setVisible(bool visible) override { mVisible = visible; }
    bool isVisible() const override { return mVisible; }
    void setColour(const ColourValue& colour) override;
    const ColourValue& getColour() const override { return mColour; }
    // 0 alpha (no depth check), 1 colour, 2 add, 3 modulate, 4 replace; another value
    // changes nothing but still marks everything dirty.
    void setBlendType(int type) override;
    // The first of 0, 1, 3, 2, 4 whose factors and depth check all match; -1 for none.
    int getBlendType() const override;
    void setSourceBlendFactor(int factor) override;
    void setDestBlendFactor(int factor) override;
    int getSourceBlendFactor() const override { return mSourceFactor; }
    int getDestBlendFactor() const override { return mDestFactor; }
    void setDepthCheckEnabled(bool enabled) override;
    bool getDepthCheckEnabled() const override { return mDepthCheck; }
    void setPosition(const Vector2& position) override;
    const Vector2& getPosition() const override { return mPosition; }
    void setScale(const Vector2& scale) override;
    const Vector2& getScale() const override { return mScale; }
    void setRotation(float radians) override;
    float getRotation() const override { return mRotation; }
    void setZOrder(std::int32_t order) override;
    std::int32_t getZOrder() const override { return mZOrder; }
    void setShowBoundingBox(bool show) override { mShowBoundingBox = show; }
    bool getShowBoundingBox() const override { return mShowBoundingBox; }
    const AxisAlignedBox& getBoundingBox() override;
    const AxisAlignedBox& getWorldBoundingBox() override;
    const Matrix4& getTransform() override;
    void setUserAny(const Any& any) override { mUserAny = any; }
    const Any& getUserAny() const override { return mUserAny; }
    void setQueryFlags(std::uint32_t flags) override { mQueryFlags = flags; }
    void addQueryFlags(std::uint32_t flags) override { mQueryFlags |= flags; }
    void removeQueryFlags(std::uint32_t flags) override { mQueryFlags &= ~flags; }
    std::uint32_t getQueryFlags() const override { return mQueryFlags; }
    void setPickId(std::int32_t id) override { mPickId = id; }
    std::int32_t getPickId() const override { return mPickId; }

    // Hands every group, with the transform, to the canvas's renderer; a second,
    // green additive copy of each when the bounding box is shown.
    virtual void render();
    virtual void buildGeometry() = 0;
    // Recomputes the local box and clears its flag.
    virtual void updateBoundingBox() = 0;
    virtual void updateWorldBoundingBox();
    virtual void updateTransform();
    // Rebuilds the groups when the geometry is dirty.
    virtual void updateGeometry();

    void setPolygonMode(int mode);
    int getPolygonMode() const { return mPolygonMode; }
    void setAllDirty();
    std::size_t getGroupCount() const { return mGroups.size(); }
    const SpriteVertexGroupList& getGroups() const { return mGroups; }
    bool isGeometryDirty() const { return mGeometryDirty; }

protected:
    // The renderer of the sprite's canvas; null when it has none.
    ICanvasRenderer* getRenderer() const;
    SpriteGroupState groupState() const;
    // A finite box spanned by the points, z 0.
    void setLocalBox(const Vector2& a, const Vector2& b);

    ICanvas* mCanvas;
    std::uint32_t mQueryFlags = 0xFFFFFFFF;
    Vector2 mPosition{0, 0};
    Vector2 mScale{1, 1};
    float mRotation = 0;
    std::int32_t mZOrder = 0;
    ColourValue mColour = ColourValue::White;
    std::int32_t mSourceFactor = 0;
    std::int32_t mDestFactor = 1;
    bool mDepthCheck = true;
    std::int32_t mPolygonMode = 3;
    bool mVisible = true;
    bool mShowBoundingBox = false;
    std::int32_t mPickId = 0;
    Any mUserAny;
    SpriteVertexGroupList mGroups;
    bool mGeometryDirty = true;
    Matrix4 mTransform = Matrix4::IDENTITY;
    bool mTransformDirty = true;
    AxisAlignedBox mLocalBox;
    bool mLocalBoxDirty = true;
    AxisAlignedBox mWorldBox;
    bool mWorldBoxDirty = true;
};
} // namespace Ogre
