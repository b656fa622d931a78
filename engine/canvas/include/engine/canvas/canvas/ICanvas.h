#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMatrix4.h>
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ogre
{
class AniRectSprite;
class ColourValue;
class CircleSprite;
class ICanvasRenderer;
class ISprite;
class LineSprite;
class MaterialRectSprite;
class PointSprite;
class RectBorderSprite;
class RectSprite;
class TriangleSprite;
class TextSprite;
class HtmlCanvasRenderer;
class HtmlSprite;
class ManualSprite;
class MovableObjectSprite;
class MovableObjectSpriteOperator;
class MovableObject;
class Camera;

// A named flat drawing surface (Y up) with a 2D camera; owns its sprites by unique name
// and may own the renderer that draws it.
class ICanvas : public Ext::GeneralAllocatedObject
{
public:
    using SpriteMap = std::map<TOgreName, ISprite*>;
    using SpriteList = std::vector<ISprite*>;

    // One frame of an animated rectangle as the caller names it.
    struct AniFrame
    {
        TOgreName texture;
        float s0 = 0;
        float t0 = 0;
        float s1 = 1;
        float t1 = 1;
    };
    using AniFrameList = std::vector<AniFrame>;

    virtual ~ICanvas() = default;

    // An owned renderer is deleted with the canvas.
    virtual void setRenderer(ICanvasRenderer* renderer, bool owned) = 0;
    virtual ICanvasRenderer* getRenderer() const = 0;
    virtual const TOgreName& getName() const = 0;

    // Each create raises ItemIdentityException ("Canvas::_addSprite") for a name in use
    // or while the canvas walks its sprites; the refused sprite is freed.
    virtual PointSprite* createPointSprite(const TOgreName& name, const Vector2& position) = 0;
    virtual RectSprite* createRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                         const TOgreName& texture, const Vector2& uv0, const Vector2& uv1) = 0;
    virtual MaterialRectSprite* createMaterialRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                                         const TOgreName& material, const Vector2& uv0,
                                                         const Vector2& uv1) = 0;
    virtual RectBorderSprite* createRectBorderSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                                     float w0, float w1, float w2, float w3) = 0;
    virtual AniRectSprite* createAniRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                               const AniFrameList& frames, float cycleTime) = 0;
    virtual CircleSprite* createCircleSprite(const TOgreName& name, const Vector2& centre, float radius,
                                             std::uint16_t segments) = 0;
    virtual LineSprite* createLineSprite(const TOgreName& name, const Vector2& a, const Vector2& b) = 0;
    virtual TriangleSprite* createTriangleSprite(const TOgreName& name, const Vector2& a, const Vector2& b,
                                                 const Vector2& c) = 0;

    virtual TextSprite* createTextSprite(const TOgreName& name, const Vector2& origin, const TOgreName& fontName,
                                         const std::u16string& text, const Vector2& scale, std::int32_t option) = 0;
    virtual ManualSprite* createManualSprite(const TOgreName& name) = 0;
    virtual MovableObjectSprite* createMovableObjectSprite(const TOgreName& name, MovableObject* object, Camera* camera,
                                                           MovableObjectSpriteOperator* op) = 0;
    // The renderer is the caller's and must outlive the sprite.
    virtual HtmlSprite* createHtmlSprite(const TOgreName& name, int layoutWidth, const std::u16string& html,
                                         const std::u16string& fontName, const ColourValue& fontColour,
                                         HtmlCanvasRenderer* renderer) = 0;
    virtual ISprite* getSprite(const TOgreName& name) const = 0;
    virtual void destroySprite(ISprite* sprite) = 0;
    virtual void destroySprite(const TOgreName& name) = 0;
    virtual void destroyAllSprites() = 0;
    // The sprites in name order.
    virtual const SpriteMap& getSprites() const = 0;

    virtual void setPosition(const Vector2& position) = 0;
    virtual const Vector2& getPosition() const = 0;
    virtual void setSize(const Vector2& size) = 0;
    virtual const Vector2& getSize() const = 0;
    virtual void setScale(const Vector2& scale) = 0;
    virtual const Vector2& getScale() const = 0;
    virtual void setRotation(float radians) = 0;
    virtual float getRotation() const = 0;

    virtual const Matrix4& getViewMatrix() = 0;
    virtual const Matrix4& getProjectionMatrix() = 0;
    // The projection in the active render system's convention.
    virtual const Matrix4& getProjectionMatrixRS() = 0;
    virtual const Matrix4& getViewProjectionMatrix() = 0;
    virtual const Matrix4& getViewProjectionMatrixRS() = 0;
    virtual const AxisAlignedBox& getVisibleBox() = 0;
    virtual bool isVisible(const AxisAlignedBox& box) = 0;
    // Position, size, scale and rotation; not the depths.
    virtual void copyCameraTo(ICanvas* other) const = 0;
    // Appends, in name order, the visible sprites whose query flags meet the mask and
    // whose world box meets the visible box.
    virtual void findVisibleSprites(SpriteList& list, std::uint32_t mask) = 0;
};
} // namespace Ogre
