#pragma once
#include "engine/display/modelview/IModelViewUIAnimationController.h"
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/display/uianimation/UIAnimationState.h"
#include "engine/render/target/RenderTargetListener.h"

#include <OgreVector.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>

namespace Ogre
{
class Camera;
class RenderTarget;
class SceneNode;

// The controller of kind 10: plays UI animations anchored to a point of its model view.
// Its update runs the delay queues and the clocks; after each update of the main
// viewport a screen pass places every running element through its callback.
class ModelViewUIAnimationController : public IModelViewUIAnimationController,
                                       public IModelView::Listener,
                                       public IModelViewInstanceController::Listener,
                                       public Ext::RenderTargetListener
{
public:
    using StateMap = std::map<std::uint32_t, UIAnimationState>;

    explicit ModelViewUIAnimationController(IModelView* modelView);
    ~ModelViewUIAnimationController() override;
    ModelViewUIAnimationController(const ModelViewUIAnimationController&) = delete;
    ModelViewUIAnimationController& operator=(const ModelViewUIAnimationController&) = delete;

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_UI_ANIMATION; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActive; }
    void update(float seconds) override;
    IModelView* getModelView() const override { return mModelView; }

    // The new id, or 0 without a callback or a UI animation of that name in the scene
    // manager of the view's manager.
    std::uint32_t playUIAnimation(const TOgreName& animationName, UIAnimationCallback* callback,
                                  const TOgreName& attachPoint, bool followAttachPoint, const Vector3& direction) override;
    // Forgets one animation; its callback is not told.
    void stopUIAnimation(std::uint32_t id) override;
    // Tells every stored animation's callback that it ended and forgets them all.
    void stopAllUIAnimations() override;
    // Where the anchor of that point is on the screen through the camera; the largest
    // float in both when it is behind the camera.
    Vector2 getAnchorScreenPosition(const TOgreName& attachPoint, const Camera* camera) const override;

    // An id that is not stored is ignored: time and length 0, ended true.
    void setTimePosition(std::uint32_t id, float seconds) override;
    float getTimePosition(std::uint32_t id) const override;
    float getLength(std::uint32_t id) const override;
    bool hasEnded(std::uint32_t id) const override;
    void rewind(std::uint32_t id) override;

    void _setModelView(IModelView* view);
    void _setInstanceController(IModelViewInstanceController* controller);
    // The screen pass with that camera over a viewport of that size in pixels.
    void _renderScreenPass(const Camera* camera, float viewportWidth, float viewportHeight);

    const StateMap& getStates() const { return mStates; }
    const std::list<std::uint32_t>& getPlaying() const { return mPlaying; }
    IModelView* getAttachedModelView() const { return mAttachedModelView; }
    IModelViewInstanceController* getInstanceController() const { return mInstanceController; }
    RenderTarget* getListenedTarget() const { return mListenedTarget; }

    // IModelView::Listener
    void onModelViewDestroy(IModelView* view) override;
    bool onRegisterController(IModelViewController* controller) override;
    void onUnregisterController(IModelViewController* controller) override;

    // Ext::RenderTargetListener
    void postViewportUpdate(const RenderTargetViewportEvent& evt) override;
    void renderTargetDestroyed(const RenderTargetEvent& evt) override;

private:
    // The world point an attach point anchors to: the point itself when the view has it,
    // else 1.8 above the view.
    Vector3 resolveAnchor(const TOgreName& attachPoint) const;
    void dropListenerLinks();
    void stopListeningToTarget();

    bool mActive = false;
    IModelView* mModelView;
    IModelView* mAttachedModelView = nullptr;
    IModelViewInstanceController* mInstanceController = nullptr;
    StateMap mStates;
    std::unique_ptr<SceneNode> mSampleNode;
    std::map<UIAnimation*, std::list<std::uint32_t>> mQueues;
    std::list<std::uint32_t> mPlaying;
    RenderTarget* mListenedTarget = nullptr;

    static std::uint32_t msNextUIAnimationId;
};
} // namespace Ogre
