#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <cstdint>
#include <map>
#include <vector>

namespace Ogre
{
class Overlay;

// A named rectangle of an overlay, placed relative to its parent in one of three
// metrics modes (Y down, (0, 0) the viewport's top-left corner). Kinds turn themselves
// into sprites on their overlay's canvas, which has Y up: sprites sit at
// (derived left, 1 - derived top).
class OverlayElement : public OgreObject
{
    OGRE_DECLARE_CLASS(OverlayElement)

public:
    enum MetricsMode : std::int32_t
    {
        GMM_RELATIVE = 0,
        GMM_PIXELS = 1,
        GMM_RELATIVE_ASPECT_ADJUSTED = 2,
    };
    using ChildMap = std::map<TOgreName, OverlayElement*>;

    explicit OverlayElement(const TOgreName& name);
    // Deletes the children, then leaves the parent.
    ~OverlayElement() override;

    // The property set of the class: left, top, width, height, colour, scale,
    // metrics_mode, visible (fields written directly, no outdated flag).
    static void definePropertySet();

    virtual void buildSprites() {}
    virtual void destroySprites() {}
    virtual void updateGeometry() {}
    virtual void _updateFromParent();
    // Brings metrics, sprites and placement up to date, then the visible children.
    virtual void _update();
    virtual void show();
    virtual void hide();

    // Setters ignore changes within FLT_EPSILON.
    void setLeft(float left);
    void setTop(float top);
    void setPosition(float left, float top);
    void setWidth(float width);
    void setHeight(float height);
    void setDimensions(float width, float height);
    void setMetricsMode(std::int32_t mode);
    void setColour(const ColourValue& colour);
    void setScale(const Vector2& scale);
    void setEnabled(bool enabled) { mEnabled = enabled; }

    float getLeft() const { return mLeft; }
    float getTop() const { return mTop; }
    std::int32_t getMetricsMode() const { return mMetricsMode; }
    bool isVisible() const { return mVisible; }
    bool isEnabled() const { return mEnabled; }
    const ColourValue& getColour() const { return mColour; }
    const Vector2& getScale() const { return mScale; }
    OverlayElement* getParent() const { return mParent; }
    Overlay* getOverlay() const { return mOverlay; }
    std::uint16_t getZOrder() const { return mZOrder; }
    float getClipLeft() const { return mClipLeft; }
    float getClipTop() const { return mClipTop; }
    float getClipRight() const { return mClipRight; }
    float getClipBottom() const { return mClipBottom; }
    float getPixelScaleX() const { return mPixelScaleX; }
    float getPixelScaleY() const { return mPixelScaleY; }
    bool isGeometryOutdated() const { return mGeometryOutdated; }
    bool isPositionOutdated() const { return mPositionOutdated; }
    bool isDimensionsOutdated() const { return mDimensionsOutdated; }
    bool areSpritesBuilt() const { return mSpritesBuilt; }
    // The width and height as set, in the element's own metrics (pixels in pixel metrics).
    float getUnitWidth() const { return mWidth; }
    float getUnitHeight() const { return mHeight; }

    // Updated first when anything is outdated.
    float getWidth();
    float getHeight();
    float getRelativeWidth();
    float getRelativeHeight();
    float getDerivedLeft();
    float getCanvasTop();
    float getDerivedLeftInUnits();
    float getCanvasTopInUnits();

    // A child of the same name raises ItemIdentityException; the first stays.
    void addChild(OverlayElement* element);
    OverlayElement* getChild(const TOgreName& name) const;
    bool hasChild(const TOgreName& name) const { return mChildren.count(name) != 0; }
    // The child keeps living, detached; its sprites leave the former overlay's canvas.
    void removeChild(const TOgreName& name);
    void destroyChild(const TOgreName& name);
    const ChildMap& getChildren() const { return mChildren; }
    OverlayElement* createChild(const TOgreName& typeName, const TOgreName& name);
    OverlayElement* createAutoNamedChild(const TOgreName& typeName);

    virtual void _notifyParent(OverlayElement* parent, Overlay* overlay);
    virtual void _notifyZOrder(std::uint16_t zOrder);
    void _setPositionOutdated();
    void _setDimensionsOutdated();

    bool contains(float x, float y) const;
    OverlayElement* findElementAt(float x, float y);

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;
    bool addToStream(Stream& stream, std::uint8_t include) override;
    bool postLoad(Stream& stream, Linker* linker) override;

protected:
    // The sprites of this element and its descendants leave the canvas.
    void destroySpritesOfTree();
    // True when the overlay has a viewport of some pixels (metrics can be computed).
    bool hasUsableViewport() const;
    bool isViewportChanged() const;

    ChildMap mChildren;
    bool mChildrenInHitTests = true;
    bool mVisible = true;
    float mLeft = 0;
    float mTop = 0;
    float mWidth = 1;
    float mHeight = 1;
    float mClipLeft = 0;
    float mClipTop = 0;
    float mClipRight = 0;
    float mClipBottom = 0;
    std::int32_t mMetricsMode = GMM_RELATIVE;
    float mRelativeTop = 0;
    float mRelativeLeft = 0;
    float mRelativeWidth = 1;
    float mRelativeHeight = 1;
    float mPixelScaleX = 1;
    float mPixelScaleY = 1;
    OverlayElement* mParent = nullptr;
    Overlay* mOverlay = nullptr;
    float mDerivedLeft = 0;
    float mCanvasTop = 1;
    bool mGeometryOutdated = true;
    bool mPositionOutdated = true;
    bool mDimensionsOutdated = true;
    std::uint16_t mZOrder = 0;
    bool mEnabled = true;
    bool mSpritesBuilt = false;
    ColourValue mColour = ColourValue::White;
    Vector2 mScale{1, 1};

private:
    void updateMetrics(float viewportWidth, float viewportHeight);
};
} // namespace Ogre
