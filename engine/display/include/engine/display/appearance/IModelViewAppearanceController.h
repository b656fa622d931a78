#pragma once
#include "engine/display/modelview/IModelViewController.h"

#include <OgreColourValue.h>

#include <cstdint>
#include <memory>

namespace Ogre
{
// The model-view controller of kind 9: how a character looks without changing its model.
// The selection circle and the head-up text and effect come with the effects.
class IModelViewAppearanceController : public IModelViewController
{
public:
    static constexpr int ALPHA_FACTOR_COUNT = 5;
    // Factor 0 is the client's alpha, 1 the timed fade, 2 the camera-distance fade.
    enum AlphaChannel
    {
        ALPHA_CLIENT = 0,
        ALPHA_FADE = 1,
        ALPHA_CAMERA = 2,
    };

    virtual void setAlphaFactor(int index, float value) = 0;
    virtual float getAlphaFactor(int index) const = 0;
    // While it holds an object, alpha 0 does not hide the entity.
    virtual void setVisibilityHolder(const std::shared_ptr<void>& holder) = 0;
    virtual void setHighlighted(bool highlighted) = 0;
    virtual bool isHighlighted() const = 0;
    virtual void setDecalShadow(bool decal) = 0;
    virtual void applyShadowSettings(bool visible) = 0;
    virtual void setShadow(bool visible, bool decal, bool realtime) = 0;
    virtual bool isShadowVisible() const = 0;
    virtual bool isDecalShadow() const = 0;
    virtual bool isRealtimeShadow() const = 0;
    virtual void fadeByTime(float from, float to, float seconds) = 0;
    virtual void fade(float from, float to, float speed) = 0;
    virtual float getHeightOffset() const = 0;
    virtual void setHeightOffset(float height) = 0;
    virtual void setShadowTarget(std::uint32_t target) = 0;
};
} // namespace Ogre
