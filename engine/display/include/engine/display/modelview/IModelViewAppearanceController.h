#pragma once
#include "engine/display/modelview/IModelViewController.h"
#include "tessel/string/WString.h"

#include <OgreVector.h>

#include <cstdint>
#include <memory>

namespace Ogre
{
// The appearance controller (kind 9) as the wrapper and the display settings reach it.
// The order of the operations is kept: the settings address three of them by place.
class IModelViewAppearanceController : public IModelViewController
{
public:
    // The model's alpha is the product of the five factors.
    static constexpr int ALPHA_FACTOR_COUNT = 5;
    enum AlphaChannel
    {
        ALPHA_CLIENT = 0,
        ALPHA_FADE = 1,
        ALPHA_CAMERA = 2,
    };

    virtual void setAlphaFactor(int index, float value) = 0;
    virtual float getAlphaFactor(int index) const = 0;
    // While it holds an object, alpha 0 does not hide the model.
    virtual void setVisibilityHolder(const std::shared_ptr<void>& holder) = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool isSelected() const = 0;
    // The number that completes the selection effect's name "XuanZhong_" + number.
    virtual void setSelectionStyle(int style) = 0;
    virtual int getSelectionStyle() const = 0;
    virtual void setSelectionScale(const Vector3& scale) = 0;
    virtual const Vector3& getSelectionScale() const = 0;
    virtual void setHighlighted(bool highlighted) = 0;
    virtual bool isHighlighted() const = 0;
    virtual void setHeadUpTextVisible(bool visible) = 0;
    virtual bool isHeadUpTextVisible() const = 0;
    virtual void setHeadUpText(const Tessel::WString& text, const TOgreName& boneName) = 0;
    virtual const Tessel::WString& getHeadUpText() const = 0;
    virtual void setHeadUpTextScale(float scale) = 0;
    virtual float getHeadUpTextScale() const = 0;
    virtual void setDecalShadow(bool decal) = 0;
    // Blob decal or real shadow as the display settings say; called with true after creation.
    virtual void applyShadowSettings(bool visible) = 0;
    virtual void setShadow(bool visible, bool decal, bool realtime) = 0;
    virtual bool isShadowVisible() const = 0;
    virtual bool isDecalShadow() const = 0;
    virtual bool isRealtimeShadow() const = 0;
    virtual void setHeadUpEffect(const TOgreName& effectName) = 0;
    virtual TOgreName getHeadUpEffect() const = 0;
    virtual void setHeadUpEffectVisible(bool visible) = 0;
    virtual bool isHeadUpEffectVisible() const = 0;
    virtual void fadeByTime(float from, float to, float seconds) = 0;
    // Speed in alpha per second.
    virtual void fade(float from, float to, float speed) = 0;
    virtual float getHeightOffset() const = 0;
    // Height of the display node above the model.
    virtual void setHeightOffset(float height) = 0;
    virtual void setShadowTarget(std::uint32_t target) = 0;
};
} // namespace Ogre
