#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreAny.h>
#include <OgreAxisAlignedBox.h>
#include <OgreColourValue.h>
#include <OgreMatrix4.h>
#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
class ICanvas;

// A drawable item of a canvas, in the canvas's space (Y up).
class ISprite : public OgreObject
{
    OGRE_DECLARE_CLASS(ISprite)

public:
    using OgreObject::OgreObject;
    ~ISprite() override = default;

    virtual ICanvas* getCanvas() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void setColour(const ColourValue& colour) = 0;
    virtual const ColourValue& getColour() const = 0;
    // OGRE's scene blend types 0-4; see Sprite.
    virtual void setBlendType(int type) = 0;
    virtual int getBlendType() const = 0;
    virtual void setSourceBlendFactor(int factor) = 0;
    virtual void setDestBlendFactor(int factor) = 0;
    virtual int getSourceBlendFactor() const = 0;
    virtual int getDestBlendFactor() const = 0;
    virtual void setDepthCheckEnabled(bool enabled) = 0;
    virtual bool getDepthCheckEnabled() const = 0;
    virtual void setPosition(const Vector2& position) = 0;
    virtual const Vector2& getPosition() const = 0;
    virtual void setScale(const Vector2& scale) = 0;
    virtual const Vector2& getScale() const = 0;
    virtual void setRotation(float radians) = 0;
    virtual float getRotation() const = 0;
    virtual void setZOrder(std::int32_t order) = 0;
    virtual std::int32_t getZOrder() const = 0;
    virtual void setShowBoundingBox(bool show) = 0;
    virtual bool getShowBoundingBox() const = 0;
    virtual const AxisAlignedBox& getBoundingBox() = 0;
    virtual const AxisAlignedBox& getWorldBoundingBox() = 0;
    virtual const Matrix4& getTransform() = 0;
    virtual void setUserAny(const Any& any) = 0;
    virtual const Any& getUserAny() const = 0;
    virtual void setQueryFlags(std::uint32_t flags) = 0;
    virtual void addQueryFlags(std::uint32_t flags) = 0;
    virtual void removeQueryFlags(std::uint32_t flags) = 0;
    virtual std::uint32_t getQueryFlags() const = 0;
    virtual void setPickId(std::int32_t id) = 0;
    virtual std::int32_t getPickId() const = 0;
};
} // namespace Ogre
