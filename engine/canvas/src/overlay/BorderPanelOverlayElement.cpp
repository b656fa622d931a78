#include "engine/canvas/overlay/BorderPanelOverlayElement.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/sprite/RectBorderSprite.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/Vector4Property.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
BorderPanelOverlayElement::BorderPanelOverlayElement(const TOgreName& name) : OverlayElement(name)
{
    mMetricsMode = GMM_PIXELS;
    mColour = ColourValue(1, 0, 0, 1);
}

BorderPanelOverlayElement::~BorderPanelOverlayElement()
{
    destroySprites();
}

void BorderPanelOverlayElement::definePropertySet()
{
    auto* set = new PropertySet(TOgreName("BorderPanelOverlayElement"), TOgreName("OverlayElement"));
    set->addProperty(new Vector4Property(NodePropertySetBuilder::offsetOf(&BorderPanelOverlayElement::mBorder),
                                         sizeof(Vector4), 0, "border_size", "", TOgreName()));
    PropertySystem::getSingletonPtr()->registerPropertySet(set);
}

void BorderPanelOverlayElement::setBorderSize(float left, float top, float right, float bottom)
{
    mBorder = Vector4(left, top, right, bottom);
    mGeometryOutdated = true;
}

void BorderPanelOverlayElement::buildSprites()
{
    if (mSpritesBuilt)
        return;
    if (mOverlay)
    {
        mSprite = mOverlay->getCanvas()->createRectBorderSprite(mName, Vector2::ZERO,
                                                                Vector2(mRelativeWidth, -mRelativeHeight),
                                                                mRelativeBorder.x, mRelativeBorder.y,
                                                                mRelativeBorder.z, mRelativeBorder.w);
        mSprite->setColour(mColour);
        mSprite->setScale(mScale);
        mSprite->setBlendType(0);
        mSprite->setZOrder(-static_cast<std::int32_t>(mZOrder));
    }
    mSpritesBuilt = true;
}

void BorderPanelOverlayElement::destroySprites()
{
    if (!mSpritesBuilt)
        return;
    if (mSprite && mOverlay)
        mOverlay->getCanvas()->destroySprite(mSprite);
    mSprite = nullptr;
    mSpritesBuilt = false;
}

void BorderPanelOverlayElement::updateGeometry()
{
    if (isViewportChanged() || mGeometryOutdated)
    {
        if (mMetricsMode != GMM_RELATIVE)
            mRelativeBorder = Vector4(mBorder.x * mPixelScaleX, mBorder.y * mPixelScaleY, mBorder.z * mPixelScaleX,
                                      mBorder.w * mPixelScaleY);
        else
            mRelativeBorder = mBorder;
    }
    if (!mSpritesBuilt || mGeometryOutdated || mDimensionsOutdated)
    {
        destroySprites();
        buildSprites();
        mPositionOutdated = true;
    }
    if (mSprite)
        mSprite->setVisible(mVisible);
}

void BorderPanelOverlayElement::_updateFromParent()
{
    OverlayElement::_updateFromParent();
    if (mSprite)
        mSprite->setPosition(Vector2(mDerivedLeft, mCanvasTop));
}

bool BorderPanelOverlayElement::save(Stream& stream)
{
    if (!OverlayElement::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    const float border[4] = {mBorder.x, mBorder.y, mBorder.z, mBorder.w};
    serialiser.write(border, 4);
    serialiser.write(&mPixelScaleX);
    return true;
}

bool BorderPanelOverlayElement::load(Stream& stream, Linker* linker)
{
    if (!OverlayElement::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    float border[4] = {1, 1, 1, 1};
    serialiser.read(border, 4);
    mBorder = Vector4(border[0], border[1], border[2], border[3]);
    serialiser.read(&mPixelScaleX);
    return true;
}
} // namespace Ogre
