#pragma once
#include "engine/display/modelview/IModelViewController.h"
#include "tessel/string/WString.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

namespace Ogre
{
// What the wrapper asks of the appearance controller (kind 9); its issue builds it.
class IModelViewAppearanceController : public IModelViewController
{
public:
    // Factor 0 is the client's alpha, 1 the fade; the model's alpha is their product.
    virtual void setAlphaFactor(int index, float alpha) = 0;
    virtual float getAlphaFactor(int index) const = 0;
    virtual void fade(float from, float to, float speed) = 0;
    virtual void fadeByTime(float from, float to, float seconds) = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool isSelected() const = 0;
    // The number that completes the selection effect's name "XuanZhong_" + number.
    virtual void setSelectionStyle(unsigned style) = 0;
    virtual unsigned getSelectionStyle() const = 0;
    virtual void setSelectionScale(const Vector3& scale) = 0;
    virtual const Vector3& getSelectionScale() const = 0;
    virtual void setHighlighted(bool highlighted) = 0;
    virtual bool isHighlighted() const = 0;
    virtual void setTint(const ColourValue& colour) = 0;
    virtual const ColourValue& getTint() const = 0;
    virtual void setHeadUpTextVisible(bool visible) = 0;
    virtual bool isHeadUpTextVisible() const = 0;
    virtual void setHeadUpText(const Tessel::WString& text, const TOgreName& font) = 0;
    virtual const Tessel::WString& getHeadUpText() const = 0;
    virtual void setHeadUpTextScale(float scale) = 0;
    virtual float getHeadUpTextScale() const = 0;
    // Blob decal or real shadow as the display settings say.
    virtual void applyShadowSettings(bool visible) = 0;
    virtual bool isShadowVisible() const = 0;
    virtual void setHeadUpEffect(const TOgreName& effect) = 0;
    virtual TOgreName getHeadUpEffect() const = 0;
    virtual void setHeadUpEffectVisible(bool visible) = 0;
    virtual bool isHeadUpEffectVisible() const = 0;
    virtual void setSilhouette(bool silhouette) = 0;
    // Height of the display node above the model.
    virtual void setHeightOffset(float height) = 0;

    // Without the controller the wrapper answers this colour.
    static const ColourValue& defaultTint()
    {
        static const ColourValue colour(0, 0, 0, 0);
        return colour;
    }
};
} // namespace Ogre
