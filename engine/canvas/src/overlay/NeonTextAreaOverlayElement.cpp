#include "engine/canvas/overlay/NeonTextAreaOverlayElement.h"

#include "engine/canvas/canvas/Canvas.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/sprite/TextSprite.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreRoot.h>

namespace Ogre
{
NeonTextAreaOverlayElement::NeonTextAreaOverlayElement(const TOgreName& name) : TextAreaOverlayElement(name)
{
    if (Root* root = Root::getSingletonPtr())
        root->addFrameListener(this);
}

NeonTextAreaOverlayElement::~NeonTextAreaOverlayElement()
{
    NeonTextAreaOverlayElement::destroySprites();
    if (Root* root = Root::getSingletonPtr())
        root->removeFrameListener(this);
}

void NeonTextAreaOverlayElement::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("NeonTextAreaOverlayElement")))
        return;
    using B = NodePropertySetBuilder;
    auto* set = new PropertySet(TOgreName("NeonTextAreaOverlayElement"), TOgreName("TextAreaOverlayElement"));
    set->addProperty(new RealProperty(B::offsetOf(&NeonTextAreaOverlayElement::mPeriod), sizeof(float), 0,
                                      TOgreName("Period"), "", TOgreName()));
    set->addProperty(new ColourProperty(B::offsetOf(&NeonTextAreaOverlayElement::mFrontColour), sizeof(ColourValue), 0,
                                        TOgreName("FrontColour"), "", TOgreName()));
    system->registerPropertySet(set);
}

void NeonTextAreaOverlayElement::setCaption(const std::u16string& caption)
{
    mHighlight = 0;
    TextAreaOverlayElement::setCaption(caption);
}

void NeonTextAreaOverlayElement::buildSprites()
{
    if (mSpritesBuilt)
        return;
    mSpritesBuilt = true;
    const std::size_t length = mCaption.size();
    if (!mOverlay || length == 0)
        return;
    // A caption shorter than the highlight (set through the property) starts over.
    if (mHighlight > length)
        mHighlight = 0;
    const std::size_t i = mHighlight;
    const std::string base = mName.c_str();
    const TOgreName secondName(base + "_neon_", mName.getNumber());
    const TOgreName thirdName(base + "_neon2_", mName.getNumber());
    if (i == 0)
    {
        mSprite = makeSprite(mName, mCaption.substr(0, 1), mFrontColour);
        if (length > 1)
            mSecond = makeSprite(secondName, mCaption.substr(1), mColour);
    }
    else if (i == length)
    {
        mSprite = makeSprite(mName, mCaption.substr(0, length - 1), mColour);
        mSecond = makeSprite(secondName, mCaption.substr(length - 1), mFrontColour);
    }
    else
    {
        mSprite = makeSprite(mName, mCaption.substr(0, i), mColour);
        mSecond = makeSprite(secondName, mCaption.substr(i, 1), mFrontColour);
        mThird = makeSprite(thirdName, mCaption.substr(i + 1), mColour);
    }
    if (mAutoSize)
        takeSize({mSprite, mSecond, mThird});
}

void NeonTextAreaOverlayElement::destroySprites()
{
    if (!mSpritesBuilt)
        return;
    if (mOverlay)
        for (TextSprite* sprite : {mSprite, mSecond, mThird})
            if (sprite)
                mOverlay->getCanvas()->destroySprite(sprite);
    mSprite = mSecond = mThird = nullptr;
    mSpritesBuilt = false;
}

void NeonTextAreaOverlayElement::updateGeometry()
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
            takeSize({mSprite, mSecond, mThird});
    }
}

void NeonTextAreaOverlayElement::_updateFromParent()
{
    OverlayElement::_updateFromParent();
    if (!mSprite)
        return;
    const float w = viewportWidth();
    auto widthOf = [w](TextSprite* sprite) {
        const AxisAlignedBox& box = sprite->getBoundingBox();
        return box.isFinite() && w > 0 ? box.getSize().x / w : 0.0f;
    };
    mSprite->setPosition(Vector2(mDerivedLeft, mCanvasTop));
    const float mainWidth = widthOf(mSprite);
    if (mSecond)
        mSecond->setPosition(Vector2(mDerivedLeft + mainWidth, mCanvasTop));
    if (mThird)
        mThird->setPosition(Vector2(mDerivedLeft + mainWidth + (mSecond ? widthOf(mSecond) : 0.0f), mCanvasTop));
}

bool NeonTextAreaOverlayElement::frameStarted(const FrameEvent& event)
{
    if (mElapsed > mPeriod)
    {
        mElapsed -= mPeriod;
        // Stepping rebuilds the sprites, which needs an overlay with a viewport.
        if (mVisible && !mCaption.empty() && hasUsableViewport())
        {
            mHighlight = static_cast<std::uint32_t>((mHighlight + 1) % mCaption.size());
            destroySprites();
            buildSprites();
            mPositionOutdated = true;
        }
    }
    mElapsed += event.timeSinceLastFrame;
    return true;
}

bool NeonTextAreaOverlayElement::save(Stream& stream)
{
    if (!TextAreaOverlayElement::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.write(&mPeriod);
    serialiser.writeData(mFrontColour.ptr(), sizeof(float), 4);
    return true;
}

bool NeonTextAreaOverlayElement::load(Stream& stream, Linker* linker)
{
    if (!TextAreaOverlayElement::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.read(&mPeriod);
    serialiser.readData(mFrontColour.ptr(), sizeof(float), 4);
    return true;
}
} // namespace Ogre
