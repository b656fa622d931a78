#pragma once
#include "engine/canvas/overlay/OverlayElement.h"

namespace Ogre
{
class RectBorderSprite;

// The outline of a rectangle with four border widths in the element's metrics units;
// red, in pixels mode, one pixel wide by default.
class BorderPanelOverlayElement : public OverlayElement
{
    OGRE_DECLARE_CLASS(BorderPanelOverlayElement)

public:
    explicit BorderPanelOverlayElement(const TOgreName& name);
    ~BorderPanelOverlayElement() override;

    // border_size.
    static void definePropertySet();

    void setBorderSize(float left, float top, float right, float bottom);
    const Vector4& getBorderSize() const { return mBorder; }
    const Vector4& getRelativeBorderSize() const { return mRelativeBorder; }
    RectBorderSprite* getSprite() const { return mSprite; }

    void buildSprites() override;
    void destroySprites() override;
    void updateGeometry() override;
    void _updateFromParent() override;

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

private:
    Vector4 mBorder{1, 1, 1, 1};
    Vector4 mRelativeBorder{0, 0, 0, 0};
    RectBorderSprite* mSprite = nullptr;
};
} // namespace Ogre
