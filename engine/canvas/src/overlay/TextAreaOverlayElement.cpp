#include "engine/canvas/overlay/TextAreaOverlayElement.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/sprite/TextSprite.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/WideStringProperty.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <algorithm>

namespace Ogre
{
TextAreaOverlayElement::TextAreaOverlayElement(const TOgreName& name) : OverlayElement(name) {}

TextAreaOverlayElement::~TextAreaOverlayElement()
{
    TextAreaOverlayElement::destroySprites();
}

void TextAreaOverlayElement::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("TextAreaOverlayElement")))
        return;
    using B = NodePropertySetBuilder;
    auto* set = new PropertySet(TOgreName("TextAreaOverlayElement"), TOgreName("OverlayElement"));
    set->addProperty(new WideStringProperty(B::offsetOf(&TextAreaOverlayElement::mCaption), sizeof(std::u16string), 0,
                                            TOgreName("caption"), "", TOgreName()));
    set->addProperty(new NameProperty(B::offsetOf(&TextAreaOverlayElement::mFontName), sizeof(TOgreName), 0,
                                      TOgreName("font_name"), "", TOgreName()));
    auto* alignment = new IntProperty(B::offsetOf(&TextAreaOverlayElement::mAlignment), sizeof(std::int32_t), 0,
                                      TOgreName("alignment"), "", TOgreName());
    alignment->addEnumValue("left", LEFT);
    alignment->addEnumValue("center", CENTER);
    alignment->addEnumValue("right", RIGHT);
    set->addProperty(alignment);
    set->addProperty(new BoolProperty(B::offsetOf(&TextAreaOverlayElement::mAutoSize), sizeof(bool), 0,
                                      TOgreName("auto_size"), "", TOgreName()));
    system->registerPropertySet(set);
}

void TextAreaOverlayElement::setCaption(const std::u16string& caption)
{
    mCaption = caption;
    mGeometryOutdated = true;
}

void TextAreaOverlayElement::setFontName(const TOgreName& name)
{
    mFontName = name;
    mGeometryOutdated = true;
}

void TextAreaOverlayElement::setAlignment(std::int32_t alignment)
{
    mAlignment = alignment;
    mGeometryOutdated = true;
}

float TextAreaOverlayElement::viewportWidth() const
{
    return mOverlay ? static_cast<float>(mOverlay->getViewportWidth()) : 0.0f;
}

float TextAreaOverlayElement::viewportHeight() const
{
    return mOverlay ? static_cast<float>(mOverlay->getViewportHeight()) : 0.0f;
}

TextSprite* TextAreaOverlayElement::makeSprite(const TOgreName& name, const std::u16string& text,
                                               const ColourValue& colour)
{
    const float w = viewportWidth(), h = viewportHeight();
    TextSprite* sprite = mOverlay->getCanvas()->createTextSprite(
        name, Vector2::ZERO, mFontName, text, Vector2(w > 0 ? 1 / w : 0, h > 0 ? 1 / h : 0), mAlignment);
    sprite->setColour(colour);
    sprite->setScale(mScale);
    sprite->setZOrder(-static_cast<std::int32_t>(mZOrder));
    return sprite;
}

void TextAreaOverlayElement::takeSize(std::initializer_list<TextSprite*> sprites)
{
    const float w = viewportWidth(), h = viewportHeight();
    if (w <= 0 || h <= 0)
        return;
    float width = 0, height = 0;
    for (TextSprite* sprite : sprites)
    {
        if (!sprite)
            continue;
        const AxisAlignedBox& box = sprite->getBoundingBox();
        if (!box.isFinite())
            continue;
        width += box.getSize().x;
        height = std::max(height, box.getSize().y);
    }
    mRelativeWidth = width / w;
    mRelativeHeight = height / h;
    mDimensionsOutdated = true;
}

void TextAreaOverlayElement::buildSprites()
{
    if (mSpritesBuilt)
        return;
    mSpritesBuilt = true;
    if (!mOverlay)
        return;
    mSprite = makeSprite(mName, mCaption, mColour);
    if (mAutoSize)
        takeSize({mSprite});
}

void TextAreaOverlayElement::destroySprites()
{
    if (!mSpritesBuilt)
        return;
    if (mSprite && mOverlay)
        mOverlay->getCanvas()->destroySprite(mSprite);
    mSprite = nullptr;
    mSpritesBuilt = false;
}

void TextAreaOverlayElement::updateGeometry()
{
    if (!mSpritesBuilt || mGeometryOutdated || isViewportChanged())
    {
        destroySprites();
        buildSprites();
        mPositionOutdated = true;
    }
    if (mSprite)
    {
        mSprite->setVisible(mVisible);
        if (mAutoSize)
            takeSize({mSprite});
    }
}

void TextAreaOverlayElement::_updateFromParent()
{
    OverlayElement::_updateFromParent();
    if (mSprite)
        mSprite->setPosition(Vector2(mDerivedLeft, mCanvasTop));
}

bool TextAreaOverlayElement::save(Stream& stream)
{
    if (!OverlayElement::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.write(&mCaption);
    serialiser.writeName(mFontName);
    serialiser.write(&mAlignment);
    serialiser.write(&mAutoSize);
    return true;
}

bool TextAreaOverlayElement::load(Stream& stream, Linker* linker)
{
    if (!OverlayElement::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.read(&mCaption);
    serialiser.readName(mFontName);
    serialiser.read(&mAlignment);
    serialiser.read(&mAutoSize);
    mGeometryOutdated = true;
    return true;
}
} // namespace Ogre
