#include "engine/canvas/overlay/PanelOverlayElement.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/sprite/MaterialRectSprite.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/propfunc/MemberFunctionPropertyFactory.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/Vector4Property.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
PanelOverlayElement::PanelOverlayElement(const TOgreName& name) : OverlayElement(name) {}

PanelOverlayElement::~PanelOverlayElement()
{
    destroySprites();
}

void PanelOverlayElement::definePropertySet()
{
    auto* set = new PropertySet(TOgreName("PanelOverlayElement"), TOgreName("OverlayElement"));
    set->addProperty(new Vector4Property(NodePropertySetBuilder::offsetOf(&PanelOverlayElement::mUV), sizeof(Vector4),
                                         0, "uv_coords", "", TOgreName()));
    set->addProperty(createMemberFunctionProperty<NameProperty>(TOgreName("material"), "", TOgreName(), nullptr,
                                                                &PanelOverlayElement::setMaterialName,
                                                                &PanelOverlayElement::getMaterialName));
    set->addProperty(createMemberFunctionProperty<NameProperty>(TOgreName("texture"), "", TOgreName(), nullptr,
                                                                &PanelOverlayElement::setTextureName,
                                                                &PanelOverlayElement::getTextureName));
    PropertySystem::getSingletonPtr()->registerPropertySet(set);
}

void PanelOverlayElement::setSource(const TOgreName& name, std::int32_t kind)
{
    mSourceName = name;
    mSourceKind = kind;
    mGeometryOutdated = true;
}

void PanelOverlayElement::setTextureName(const TOgreName& name)
{
    setSource(name, SOURCE_TEXTURE);
}

void PanelOverlayElement::setMaterialName(const TOgreName& name)
{
    setSource(name, SOURCE_MATERIAL);
}

TOgreName PanelOverlayElement::getTextureName() const
{
    return mSourceKind == SOURCE_TEXTURE ? mSourceName : TOgreName();
}

TOgreName PanelOverlayElement::getMaterialName() const
{
    return mSourceKind == SOURCE_MATERIAL ? mSourceName : TOgreName();
}

void PanelOverlayElement::setUV(float u1, float v1, float u2, float v2)
{
    mUV = Vector4(u1, v1, u2, v2);
    mGeometryOutdated = true;
}

void PanelOverlayElement::getUV(float& u1, float& v1, float& u2, float& v2) const
{
    u1 = mUV.x;
    v1 = mUV.y;
    u2 = mUV.z;
    v2 = mUV.w;
}

void PanelOverlayElement::buildSprites()
{
    if (mSpritesBuilt)
        return;
    mSpritesBuilt = true;
    if (!mOverlay || mSourceName.isNone() || mSourceKind == SOURCE_NONE)
        return;
    Canvas* canvas = mOverlay->getCanvas();
    const Vector2 p1(mRelativeWidth, -mRelativeHeight);
    const Vector2 uv0(mUV.x, mUV.w), uv1(mUV.z, mUV.y);
    if (mSourceKind == SOURCE_TEXTURE)
        mSprite = canvas->createRectSprite(mName, Vector2::ZERO, p1, mSourceName, uv0, uv1);
    else
        mSprite = canvas->createMaterialRectSprite(mName, Vector2::ZERO, p1, mSourceName, uv0, uv1);
    mSprite->setColour(mColour);
    mSprite->setScale(mScale);
    mSprite->setBlendType(0);
    mSprite->setZOrder(-static_cast<std::int32_t>(mZOrder));
}

void PanelOverlayElement::destroySprites()
{
    if (!mSpritesBuilt)
        return;
    if (mSprite && mOverlay)
        mOverlay->getCanvas()->destroySprite(mSprite);
    mSprite = nullptr;
    mSpritesBuilt = false;
}

void PanelOverlayElement::updateGeometry()
{
    if (!mSpritesBuilt || mGeometryOutdated || mDimensionsOutdated)
    {
        destroySprites();
        buildSprites();
        mPositionOutdated = true;
    }
    if (mSprite)
        mSprite->setVisible(mVisible);
}

void PanelOverlayElement::_updateFromParent()
{
    OverlayElement::_updateFromParent();
    if (mSprite)
        mSprite->setPosition(Vector2(mDerivedLeft, mCanvasTop));
}

bool PanelOverlayElement::save(Stream& stream)
{
    if (!OverlayElement::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    const float uv[4] = {mUV.x, mUV.y, mUV.z, mUV.w};
    serialiser.write(uv, 4);
    serialiser.writeName(mSourceName);
    serialiser.write(&mSourceKind);
    return true;
}

bool PanelOverlayElement::load(Stream& stream, Linker* linker)
{
    if (!OverlayElement::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    float uv[4] = {0, 0, 1, 1};
    serialiser.read(uv, 4);
    mUV = Vector4(uv[0], uv[1], uv[2], uv[3]);
    serialiser.readName(mSourceName);
    serialiser.read(&mSourceKind);
    if (mSourceKind < SOURCE_MATERIAL || mSourceKind > SOURCE_NONE)
        mSourceKind = SOURCE_NONE;
    return true;
}
} // namespace Ogre
