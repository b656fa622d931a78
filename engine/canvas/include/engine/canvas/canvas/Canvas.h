#pragma once
#include "engine/canvas/canvas/ICanvas.h"

#include <memory>

namespace Ogre
{
// The canvas. Its six camera results are cached; every camera setter invalidates all
// of them, even when the value did not change.
class Canvas : public ICanvas
{
public:
    explicit Canvas(const TOgreName& name);
    // Destroys the sprites, then an owned renderer.
    ~Canvas() override;

    void setRenderer(ICanvasRenderer* renderer, bool owned) override;
    ICanvasRenderer* getRenderer() const override { return mRenderer; }
    const TOgreName& getName() const override { return mName; }

    PointSprite* createPointSprite(const TOgreName& name, const Vector2& position) override;
    RectSprite* createRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1, const TOgreName& texture,
                                 const Vector2& uv0, const Vector2& uv1) override;
    MaterialRectSprite* createMaterialRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                                 const TOgreName& material, const Vector2& uv0,
                                                 const Vector2& uv1) override;
    RectBorderSprite* createRectBorderSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1, float w0,
                                             float w1, float w2, float w3) override;
    AniRectSprite* createAniRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                       const AniFrameList& frames, float cycleTime) override;
    CircleSprite* createCircleSprite(const TOgreName& name, const Vector2& centre, float radius,
                                     std::uint16_t segments) override;
    LineSprite* createLineSprite(const TOgreName& name, const Vector2& a, const Vector2& b) override;
    TriangleSprite* createTriangleSprite(const TOgreName& name, const Vector2& a, const Vector2& b,
                                         const Vector2& c) override;

    TextSprite* createTextSprite(const TOgreName& name, const Vector2& origin, const TOgreName& fontName,
                                 const std::u16string& text, const Vector2& scale, std::int32_t option) override;
    ManualSprite* createManualSprite(const TOgreName& name) override;
    MovableObjectSprite* createMovableObjectSprite(const TOgreName& name, MovableObject* object, Camera* camera,
                                                   MovableObjectSpriteOperator* op) override;
    HtmlSprite* createHtmlSprite(const TOgreName& name, int layoutWidth, const std::u16string& html,
                                 const std::u16string& fontName, const ColourValue& fontColour,
                                 HtmlCanvasRenderer* renderer) override;
    ISprite* getSprite(const TOgreName& name) const override;
    void destroySprite(ISprite* sprite) override;
    void destroySprite(const TOgreName& name) override;
    void destroyAllSprites() override;
    const SpriteMap& getSprites() const override { return mSprites; }

    void setPosition(const Vector2& position) override;
    const Vector2& getPosition() const override { return mPosition; }
    void setSize(const Vector2& size) override;
    const Vector2& getSize() const override { return mSize; }
    void setScale(const Vector2& scale) override;
    const Vector2& getScale() const override { return mScale; }
    void setRotation(float radians) override;
    float getRotation() const override { return mRotation; }
    void setNearDepth(float depth);
    float getNearDepth() const { return mNearDepth; }
    void setFarDepth(float depth);
    float getFarDepth() const { return mFarDepth; }

    const Matrix4& getViewMatrix() override;
    const Matrix4& getProjectionMatrix() override;
    const Matrix4& getProjectionMatrixRS() override;
    const Matrix4& getViewProjectionMatrix() override;
    const Matrix4& getViewProjectionMatrixRS() override;
    const AxisAlignedBox& getVisibleBox() override;
    bool isVisible(const AxisAlignedBox& box) override;
    void copyCameraTo(ICanvas* other) const override;
    void findVisibleSprites(SpriteList& list, std::uint32_t mask) override;

    // Enters a sprite made by a create operation; raises ItemIdentityException while
    // the table is walked or when the name is taken (the caller still owns the sprite).
    void _addSprite(ISprite* sprite);
    bool isIterating() const { return mIterating; }

private:
    template <class T>
    T* add(std::unique_ptr<T> sprite);
    void checkNotIterating() const;
    void invalidateCamera();
    // The camera's extent after rotation.
    Vector2 visibleExtent() const;

    Vector2 mPosition{0, 0};
    Vector2 mSize{2, 2};
    Vector2 mScale{1, 1};
    float mRotation = 0;
    float mNearDepth = 0;
    float mFarDepth = 1;
    AxisAlignedBox mVisibleBox;
    bool mVisibleBoxDirty = true;
    Matrix4 mView;
    bool mViewDirty = true;
    Matrix4 mProjection;
    bool mProjectionDirty = true;
    Matrix4 mProjectionRS;
    bool mProjectionRSDirty = true;
    Matrix4 mViewProjection;
    bool mViewProjectionDirty = true;
    Matrix4 mViewProjectionRS;
    bool mViewProjectionRSDirty = true;
    SpriteMap mSprites;
    TOgreName mName;
    ICanvasRenderer* mRenderer = nullptr;
    bool mOwnsRenderer = false;
    bool mIterating = false;
};
} // namespace Ogre
