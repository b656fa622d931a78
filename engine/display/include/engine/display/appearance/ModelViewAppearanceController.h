#pragma once
#include <OgreColourValue.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/IModelViewAppearanceController.h"
#include "engine/display/modelview/IModelViewInstanceController.h"

namespace Ogre
{
class Entity;
class IDecal;

// Alpha factors and timed fades, highlight, tint, silhouette, ground shadow and the
// displayed model's height. Every setting is kept and applied again when the model loads.
// The selection circle, the head-up text and the head-up effect are kept as settings; the
// objects that show them come with the effects and the 3D text.
class ModelViewAppearanceController : public IModelViewAppearanceController,
                                      public IModelView::Listener,
                                      public IModelViewInstanceController::Listener
{
public:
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

    void setAlphaFactor(int index, float value) override;
    float getAlphaFactor(int index) const override;
    void setVisibilityHolder(const std::shared_ptr<void>& holder) override { mVisibilityHolder = holder; }
    void setSelected(bool selected) override;
    bool isSelected() const override { return mSelected; }
    void setSelectionStyle(int style) override;
    int getSelectionStyle() const override { return mSelectionStyle; }
    void setSelectionScale(const Vector3& scale) override { mSelectionScale = scale; }
    const Vector3& getSelectionScale() const override { return mSelectionScale; }
    void setHighlighted(bool highlighted) override;
    bool isHighlighted() const override { return mHighlighted; }
    void setHeadUpTextVisible(bool visible) override;
    bool isHeadUpTextVisible() const override { return mHeadUpTextVisible; }
    void setHeadUpText(const Tessel::WString& text, const TOgreName& boneName) override;
    const Tessel::WString& getHeadUpText() const override { return mHeadUpText; }
    void setHeadUpTextScale(float scale) override { mHeadUpTextScale = scale; }
    float getHeadUpTextScale() const override { return mHeadUpTextScale; }
    void setDecalShadow(bool decal) override;
    void applyShadowSettings(bool visible) override;
    void setShadow(bool visible, bool decal, bool realtime) override;
    bool isShadowVisible() const override { return mShadowVisible; }
    bool isDecalShadow() const override { return mDecalShadow; }
    bool isRealtimeShadow() const override { return mRealtimeShadow; }
    void setHeadUpEffect(const TOgreName& effectName) override;
    // The running head-up effect's name: empty while no effect object exists.
    TOgreName getHeadUpEffect() const override { return TOgreName(); }
    void setHeadUpEffectVisible(bool visible) override;
    bool isHeadUpEffectVisible() const override { return mHeadUpEffectVisible; }
    void fadeByTime(float from, float to, float seconds) override;
    void fade(float from, float to, float speed) override;
    float getHeightOffset() const override { return mHeightOffset; }
    void setHeightOffset(float height) override;
    void setShadowTarget(std::uint32_t target) override;

    // Reached through the wrapper only.
    void setTint(const ColourValue& colour);
    const ColourValue& getTint() const { return mColour; }
    void setSilhouette(bool on);
    bool isFading() const { return mFading; }
    IDecal* getShadowDecal() const { return mShadowDecal; }
    bool isDecalOnBone() const { return mDecalOnBone; }
    // The head-up settings kept for the objects that will show them.
    const TOgreName& getHeadUpEffectName() const { return mHeadUpEffectName; }
    const TOgreName& getHeadUpTextBone() const { return mTextBone; }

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
    // The selection circle and the head-up visuals wait for the effects and the 3D text.
    void noVisualYet(const char* operation) const;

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
    bool mSelected = false;
    int mSelectionStyle = 1;
    Vector3 mSelectionScale = Vector3::UNIT_SCALE;
    bool mHeadUpTextVisible = false;
    Tessel::WString mHeadUpText;
    float mHeadUpTextScale = 0.7f;
    TOgreName mTextBone = TOgreName("Upper");
    bool mHeadUpEffectVisible = false;
    TOgreName mHeadUpEffectName;
    mutable std::set<std::string> mToldNoVisual;
    bool mSilhouette = false;
    bool mSilhouetteApplied = false;
    float mHeightOffset = 0.0f;
    ColourValue mColour = ColourValue(0, 0, 0, 0);
};
} // namespace Ogre
