#pragma once
#include <OgreColourValue.h>

#include <cstdint>
#include <memory>

#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/IModelViewController.h"
#include "engine/display/modelview/IModelViewInstanceController.h"

namespace Ogre
{
class Entity;
class IDecal;

// Alpha factors and timed fades, highlight, tint, silhouette, ground shadow and the
// displayed model's height. Every setting is kept and applied again when the model loads.
// The wrapper's appearance interface also asks for the selection circle and the head-up
// text and effect, which come with the effects; until then the wrapper does not register
// this controller and callers reach it as this class.
class ModelViewAppearanceController : public IModelViewController,
                                      public IModelView::Listener,
                                      public IModelViewInstanceController::Listener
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
    // The colour-blending keys of the highlight and the tint.
    static constexpr std::int32_t HIGHLIGHT_KEY = 0x4849;
    static constexpr std::int32_t TINT_KEY = 0x5449;

    explicit ModelViewAppearanceController(IModelView* modelView);
    ~ModelViewAppearanceController() override;

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_APPEARANCE; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActive; }
    void update(float seconds) override;
    IModelView* getModelView() const override { return mModelView; }
    void setVisible(bool visible) override;

    virtual void setAlphaFactor(int index, float value);
    virtual float getAlphaFactor(int index) const;
    virtual void setVisibilityHolder(const std::shared_ptr<void>& holder) { mVisibilityHolder = holder; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return mHighlighted; }
    virtual void setDecalShadow(bool decal);
    virtual void applyShadowSettings(bool visible);
    virtual void setShadow(bool visible, bool decal, bool realtime);
    virtual bool isShadowVisible() const { return mShadowVisible; }
    virtual bool isDecalShadow() const { return mDecalShadow; }
    virtual bool isRealtimeShadow() const { return mRealtimeShadow; }
    virtual void fadeByTime(float from, float to, float seconds);
    virtual void fade(float from, float to, float speed);
    virtual float getHeightOffset() const { return mHeightOffset; }
    virtual void setHeightOffset(float height);
    virtual void setShadowTarget(std::uint32_t target);

    // Reached through the wrapper only.
    void setTint(const ColourValue& colour);
    const ColourValue& getTint() const { return mColour; }
    void setSilhouette(bool on);
    bool isFading() const { return mFading; }
    IDecal* getShadowDecal() const { return mShadowDecal; }
    bool isDecalOnBone() const { return mDecalOnBone; }

    // Model-view listener.
    bool onRegisterController(IModelViewController* controller) override;
    void onUnregisterController(IModelViewController* controller) override;
    void onSceneNodeChanged(SceneNode* node, bool onBone) override;
    // Instance listener.
    bool onLoaded(IModelViewInstanceController* controller) override;
    void onReloaded(IModelViewInstanceController* controller) override;
    void onInstanceReleased(IModelViewInstanceController* controller) override;

private:
    Entity* loadedEntity() const;
    void applyAlpha();
    void endFade();
    void createDecal();
    void destroyDecal();
    void updateDecal();
    void applyTint();

    bool mActive = false;
    IModelViewInstanceController* mInstanceController = nullptr;
    IModelView* mModelView;
    float mAlphaFactors[ALPHA_FACTOR_COUNT] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<void> mVisibilityHolder;
    float mFadeFrom = 0.0f;
    float mFadeTo = 0.0f;
    float mFadeSpeed = 0.0f;
    bool mFading = false;
    std::uint32_t mShadowTarget = 0;
    IDecal* mShadowDecal = nullptr;
    bool mDecalOnBone = false;
    bool mShadowVisible = true;
    bool mDecalShadow = false;
    bool mRealtimeShadow = false;
    bool mHighlighted = false;
    bool mSilhouette = false;
    bool mSilhouetteApplied = false;
    float mHeightOffset = 0.0f;
    ColourValue mColour = ColourValue(0, 0, 0, 0);
};
} // namespace Ogre
