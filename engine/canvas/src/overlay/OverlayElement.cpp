#include "engine/canvas/overlay/OverlayElement.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/overlay/OverlayManager.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

#include <OgreException.h>

#include <cfloat>
#include <cmath>
#include <memory>

namespace Ogre
{
namespace
{
bool differs(float a, float b)
{
    return std::fabs(a - b) > FLT_EPSILON;
}

// Halves go away from zero.
float roundPixels(float value)
{
    return std::trunc(value > 0 ? value + 0.5f : value - 0.5f);
}

std::uint32_t s_autoNameCounter = 0;
} // namespace

OverlayElement::OverlayElement(const TOgreName& name) : OgreObject(name) {}

OverlayElement::~OverlayElement()
{
    // Each child's destructor takes it out of this map.
    std::vector<OverlayElement*> children;
    children.reserve(mChildren.size());
    for (auto& entry : mChildren)
        children.push_back(entry.second);
    for (OverlayElement* child : children)
        delete child;
    mChildren.clear();
    if (mParent)
    {
        auto it = mParent->mChildren.find(mName);
        if (it != mParent->mChildren.end() && it->second == this)
            mParent->mChildren.erase(it);
        mParent = nullptr;
    }
}

void OverlayElement::definePropertySet()
{
    using B = NodePropertySetBuilder;
    auto* set = new PropertySet(TOgreName("OverlayElement"), OgreObject::msClassInfo.getName());
    set->addProperty(new RealProperty(B::offsetOf(&OverlayElement::mLeft), sizeof(float), 0, "left", "", TOgreName()));
    set->addProperty(new RealProperty(B::offsetOf(&OverlayElement::mTop), sizeof(float), 0, "top", "", TOgreName()));
    set->addProperty(
        new RealProperty(B::offsetOf(&OverlayElement::mWidth), sizeof(float), 0, "width", "", TOgreName()));
    set->addProperty(
        new RealProperty(B::offsetOf(&OverlayElement::mHeight), sizeof(float), 0, "height", "", TOgreName()));
    set->addProperty(new ColourProperty(B::offsetOf(&OverlayElement::mColour), sizeof(ColourValue), 0, "colour", "",
                                        TOgreName()));
    set->addProperty(
        new Vector2Property(B::offsetOf(&OverlayElement::mScale), sizeof(Vector2), 0, "scale", "", TOgreName()));
    auto* mode = new IntProperty(B::offsetOf(&OverlayElement::mMetricsMode), sizeof(std::int32_t), 0, "metrics_mode",
                                 "", TOgreName());
    mode->addEnumValue("relative", GMM_RELATIVE);
    mode->addEnumValue("pixels", GMM_PIXELS);
    mode->addEnumValue("relative_aspect_adjusted", GMM_RELATIVE_ASPECT_ADJUSTED);
    set->addProperty(mode);
    set->addProperty(
        new BoolProperty(B::offsetOf(&OverlayElement::mVisible), sizeof(bool), 0, "visible", "", TOgreName()));
    PropertySystem::getSingletonPtr()->registerPropertySet(set);
}

// Outdated flags.

void OverlayElement::_setPositionOutdated()
{
    mPositionOutdated = true;
    for (auto& entry : mChildren)
        entry.second->_setPositionOutdated();
}

void OverlayElement::_setDimensionsOutdated()
{
    mDimensionsOutdated = true;
    for (auto& entry : mChildren)
        entry.second->_setDimensionsOutdated();
}

void OverlayElement::setLeft(float left)
{
    if (!differs(left, mLeft))
        return;
    mLeft = left;
    _setPositionOutdated();
}

void OverlayElement::setTop(float top)
{
    if (!differs(top, mTop))
        return;
    mTop = top;
    _setPositionOutdated();
}

void OverlayElement::setPosition(float left, float top)
{
    if (!differs(left, mLeft) && !differs(top, mTop))
        return;
    mLeft = left;
    mTop = top;
    _setPositionOutdated();
}

void OverlayElement::setWidth(float width)
{
    if (!differs(width, mWidth))
        return;
    mWidth = width;
    _setDimensionsOutdated();
}

void OverlayElement::setHeight(float height)
{
    if (!differs(height, mHeight))
        return;
    mHeight = height;
    _setDimensionsOutdated();
}

void OverlayElement::setDimensions(float width, float height)
{
    if (!differs(width, mWidth) && !differs(height, mHeight))
        return;
    mWidth = width;
    mHeight = height;
    _setDimensionsOutdated();
}

void OverlayElement::setMetricsMode(std::int32_t mode)
{
    if (mode == mMetricsMode)
        return;
    mMetricsMode = mode;
    _setPositionOutdated();
}

void OverlayElement::setColour(const ColourValue& colour)
{
    if (!differs(colour.r, mColour.r) && !differs(colour.g, mColour.g) && !differs(colour.b, mColour.b) &&
        !differs(colour.a, mColour.a))
        return;
    mColour = colour;
    mGeometryOutdated = true;
}

void OverlayElement::setScale(const Vector2& scale)
{
    if (!differs(scale.x, mScale.x) && !differs(scale.y, mScale.y))
        return;
    mScale = scale;
    mGeometryOutdated = true;
}

// Updating.

bool OverlayElement::isViewportChanged() const
{
    return mOverlay && mOverlay->isViewportChanged();
}

bool OverlayElement::hasUsableViewport() const
{
    return mOverlay && mOverlay->getViewport() && mOverlay->getViewportWidth() > 0 &&
           mOverlay->getViewportHeight() > 0;
}

void OverlayElement::updateMetrics(float width, float height)
{
    switch (mMetricsMode)
    {
    case GMM_PIXELS:
        mPixelScaleX = 1.0f / width;
        mPixelScaleY = 1.0f / height;
        mRelativeLeft = mPixelScaleX * roundPixels(mLeft);
        mRelativeTop = mPixelScaleY * roundPixels(mTop);
        mRelativeWidth = mPixelScaleX * mWidth;
        mRelativeHeight = mPixelScaleY * mHeight;
        break;
    case GMM_RELATIVE_ASPECT_ADJUSTED:
        mPixelScaleX = 1.0f / ((width / height) * 10000.0f);
        mPixelScaleY = 0.0001f;
        mRelativeLeft = mLeft * mPixelScaleX;
        mRelativeTop = mTop * mPixelScaleY;
        mRelativeWidth = mWidth * mPixelScaleX;
        mRelativeHeight = mHeight * mPixelScaleY;
        break;
    default:
        mRelativeLeft = mLeft;
        mRelativeTop = mTop;
        mRelativeWidth = mWidth;
        mRelativeHeight = mHeight;
        break;
    }
}

void OverlayElement::_update()
{
    // An element outside any overlay has no viewport to measure against.
    if (!mOverlay)
        return;
    // Pixel metrics need a viewport of some pixels; a 0-pixel one would give infinite scales.
    if (mMetricsMode != GMM_RELATIVE && !hasUsableViewport())
        return;
    const bool viewportChanged = isViewportChanged();
    const bool placementOutdated = viewportChanged || mPositionOutdated || mDimensionsOutdated;
    if (placementOutdated)
        updateMetrics(static_cast<float>(mOverlay->getViewportWidth()),
                      static_cast<float>(mOverlay->getViewportHeight()));
    if (viewportChanged)
        mGeometryOutdated = true;
    updateGeometry();
    // A kind that rebuilt its sprites marked its position outdated.
    if (viewportChanged || mPositionOutdated || mDimensionsOutdated)
        _updateFromParent();
    for (auto& entry : mChildren)
        if (entry.second->isVisible())
            entry.second->_update();
    mGeometryOutdated = mPositionOutdated = mDimensionsOutdated = false;
}

void OverlayElement::_updateFromParent()
{
    const float parentLeft = mParent ? mParent->mDerivedLeft : 0.0f;
    const float parentTop = mParent ? 1.0f - mParent->mCanvasTop : 0.0f;
    mDerivedLeft = mRelativeLeft + parentLeft;
    const float derivedTop = mRelativeTop + parentTop;
    mClipLeft = mDerivedLeft;
    mClipTop = derivedTop;
    mClipRight = mDerivedLeft + mRelativeWidth;
    mClipBottom = derivedTop + mRelativeHeight;
    if (mParent)
    {
        mClipLeft = std::max(mClipLeft, mParent->mClipLeft);
        mClipTop = std::max(mClipTop, mParent->mClipTop);
        mClipRight = std::min(mClipRight, mParent->mClipRight);
        mClipBottom = std::min(mClipBottom, mParent->mClipBottom);
    }
    mCanvasTop = 1.0f - derivedTop;
}

void OverlayElement::show()
{
    if (mVisible)
        return;
    mVisible = true;
    _update();
    buildSprites();
    mPositionOutdated = true;
    for (auto& entry : mChildren)
        entry.second->show();
}

void OverlayElement::hide()
{
    if (!mVisible)
        return;
    mVisible = false;
    destroySprites();
    for (auto& entry : mChildren)
        entry.second->hide();
}

float OverlayElement::getWidth()
{
    getRelativeWidth();
    return mRelativeWidth / mPixelScaleX;
}

float OverlayElement::getHeight()
{
    getRelativeHeight();
    return mRelativeHeight / mPixelScaleY;
}

#define KORV_UPDATED_FIRST()                                                                            \
    if (isViewportChanged() || mGeometryOutdated || mPositionOutdated || mDimensionsOutdated)           \
    _update()

float OverlayElement::getRelativeWidth()
{
    KORV_UPDATED_FIRST();
    return mRelativeWidth;
}

float OverlayElement::getRelativeHeight()
{
    KORV_UPDATED_FIRST();
    return mRelativeHeight;
}

float OverlayElement::getDerivedLeft()
{
    KORV_UPDATED_FIRST();
    return mDerivedLeft;
}

float OverlayElement::getCanvasTop()
{
    KORV_UPDATED_FIRST();
    return mCanvasTop;
}

float OverlayElement::getDerivedLeftInUnits()
{
    return getDerivedLeft() / mPixelScaleX;
}

float OverlayElement::getCanvasTopInUnits()
{
    return getCanvasTop() / mPixelScaleY;
}
#undef KORV_UPDATED_FIRST

// Children.

void OverlayElement::addChild(OverlayElement* element)
{
    const TOgreName& name = element->getName();
    if (mChildren.count(name))
        OGRE_EXCEPT(Exception::ERR_DUPLICATE_ITEM, "Child with name " + name.toString() + " already defined.",
                    "OverlayElement::addChild");
    mChildren.emplace(name, element);
    element->_notifyParent(this, mOverlay);
    element->_notifyZOrder(static_cast<std::uint16_t>(mZOrder + 1));
}

OverlayElement* OverlayElement::getChild(const TOgreName& name) const
{
    auto it = mChildren.find(name);
    if (it == mChildren.end())
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Child with name " + name.toString() + " not found.",
                    "OverlayElement::getChild");
    return it->second;
}

void OverlayElement::destroySpritesOfTree()
{
    destroySprites();
    for (auto& entry : mChildren)
        entry.second->destroySpritesOfTree();
}

void OverlayElement::removeChild(const TOgreName& name)
{
    auto it = mChildren.find(name);
    if (it == mChildren.end())
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Child with name " + name.toString() + " not found.",
                    "OverlayElement::removeChild");
    OverlayElement* child = it->second;
    // Its sprites live on this overlay's canvas, which the child forgets now.
    child->destroySpritesOfTree();
    mChildren.erase(it);
    child->_notifyParent(nullptr, nullptr);
}

void OverlayElement::destroyChild(const TOgreName& name)
{
    auto it = mChildren.find(name);
    if (it == mChildren.end())
        OGRE_EXCEPT(Exception::ERR_ITEM_NOT_FOUND, "Child with name " + name.toString() + " not found.",
                    "OverlayElement::destroyChild");
    delete it->second;
}

OverlayElement* OverlayElement::createChild(const TOgreName& typeName, const TOgreName& name)
{
    std::unique_ptr<OverlayElement> element(OverlayManager::getSingleton().createOverlayElement(typeName, name));
    addChild(element.get());
    return element.release();
}

OverlayElement* OverlayElement::createAutoNamedChild(const TOgreName& typeName)
{
    return createChild(typeName, TOgreName("__auto__" + std::to_string(s_autoNameCounter++)));
}

void OverlayElement::_notifyParent(OverlayElement* parent, Overlay* overlay)
{
    mParent = parent;
    std::vector<OverlayElement*> pending{this};
    while (!pending.empty())
    {
        OverlayElement* element = pending.back();
        pending.pop_back();
        element->mOverlay = overlay;
        element->mPositionOutdated = true;
        for (auto& entry : element->mChildren)
            pending.push_back(entry.second);
    }
}

void OverlayElement::_notifyZOrder(std::uint16_t zOrder)
{
    mZOrder = zOrder;
    for (auto& entry : mChildren)
        entry.second->_notifyZOrder(static_cast<std::uint16_t>(zOrder + 1));
}

bool OverlayElement::contains(float x, float y) const
{
    return x >= mClipLeft && x <= mClipRight && y >= mClipTop && y <= mClipBottom;
}

OverlayElement* OverlayElement::findElementAt(float x, float y)
{
    if (!mVisible)
        return nullptr;
    OverlayElement* result = contains(x, y) ? this : nullptr;
    if (result && mChildrenInHitTests)
    {
        int best = -1;
        for (auto& entry : mChildren)
        {
            OverlayElement* child = entry.second;
            if (child->isVisible() && child->isEnabled() && child->getZOrder() > best)
            {
                if (OverlayElement* found = child->findElementAt(x, y))
                {
                    result = found;
                    best = child->getZOrder();
                }
            }
        }
    }
    return result;
}

// Object streams.

bool OverlayElement::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    const float box[4] = {mLeft, mTop, mWidth, mHeight};
    serialiser.write(box, 4);
    serialiser.write(&mMetricsMode);
    serialiser.write(&mVisible);
    serialiser.write(&mZOrder);
    serialiser.writeData(mColour.ptr(), sizeof(float), 4);
    serialiser.write(&mScale);
    const std::uint32_t count = static_cast<std::uint32_t>(mChildren.size());
    serialiser.write(&count);
    for (auto& entry : mChildren)
    {
        const std::uint32_t key = stream.getObjectKey(entry.second);
        serialiser.write(&key);
    }
    return true;
}

bool OverlayElement::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    float box[4] = {0, 0, 1, 1};
    serialiser.read(box, 4);
    mLeft = box[0];
    mTop = box[1];
    mWidth = box[2];
    mHeight = box[3];
    serialiser.read(&mMetricsMode);
    serialiser.read(&mVisible);
    serialiser.read(&mZOrder);
    serialiser.readData(mColour.ptr(), sizeof(float), 4);
    serialiser.read(&mScale);
    std::uint32_t count = 0;
    serialiser.read(&count);
    serialiser.checkCount(count, sizeof(std::uint32_t));
    if (linker)
        linker->addReference(count);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        std::uint32_t key = 0;
        serialiser.read(&key);
        if (linker)
            linker->addReference(key);
    }
    mGeometryOutdated = mPositionOutdated = mDimensionsOutdated = true;
    return true;
}

bool OverlayElement::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    for (auto& entry : mChildren)
        entry.second->addToStream(stream, 0);
    return true;
}

bool OverlayElement::postLoad(Stream& stream, Linker* linker)
{
    if (!linker)
        return true;
    const std::uint32_t count = linker->nextReference();
    for (std::uint32_t i = 0; i < count; ++i)
    {
        OverlayElement* child = castFrom(stream.getObject(linker->nextReference()));
        if (!child)
            continue;
        // A damaged stream may name an element twice, or an ancestor as a child.
        bool ancestor = false;
        for (OverlayElement* up = this; up && !ancestor; up = up->mParent)
            ancestor = up == child;
        if (ancestor || child->mParent || hasChild(child->getName()))
        {
            engineLog(ENGINE_LOG_NORMAL, "Overlay element " + mName.toString() + " refuses child " +
                                             child->getName().toString() + " read from a stream");
            continue;
        }
        addChild(child);
    }
    return true;
}
} // namespace Ogre
