#pragma once
#include "engine/display/modelview/IModelViewAnimationTrackController.h"
#include "engine/display/track/AnimationTrackController.h"

#include <OgreString.h>

#include <cstdint>
#include <map>

namespace Ogre
{
class GeneralEffect;
class IModelView;
class ModelViewAnimationTrackController;

// Reports a path movement of a model view to the client's callback.
class ModelViewMoveCallback : public AnimationTrackController::MoveCallback, public Ext::GeneralAllocatedObject
{
public:
    using ClientCallback = IModelViewAnimationTrackController::MoveCallback;

    ModelViewMoveCallback(IModelView* modelView, ClientCallback* clientCallback)
        : mModelView(modelView), mClientCallback(clientCallback)
    {
    }
    void onStart(const Vector3& position) override { notifyMoveBegin(position); }
    void onEnd(const Vector3& position) override { notifyMoveEnd(position); }
    virtual void notifyMoveBegin(const Vector3& position);
    virtual void notifyMoveEnd(const Vector3& position);

    IModelView* getModelView() const { return mModelView; }

protected:
    IModelView* mModelView;
    ClientCallback* mClientCallback;
};

// Hands the view's movement controller over to the path while it plays, and runs the
// owner's per-step ground snap and obstacle stop.
class CharacterMoveCallback : public ModelViewMoveCallback
{
public:
    CharacterMoveCallback(IModelView* modelView, ClientCallback* clientCallback,
                          ModelViewAnimationTrackController* owner)
        : ModelViewMoveCallback(modelView, clientCallback), mOwner(owner)
    {
    }
    void onStart(const Vector3& position) override;
    void onEnd(const Vector3& position) override;
    void onMove(const Vector3& position, float distance, bool keyReached, bool keyFlag) override;

    bool wasMovementActive() const { return mMovementWasActive; }

protected:
    ModelViewAnimationTrackController* mOwner;
    bool mMovementWasActive = false;
};

// Lays a trail of arrow effects ahead of a path-finding walker.
class EffectPointCharacterMoveCallback : public CharacterMoveCallback
{
public:
    // One arrow: an effect on a node of its own under the scene root.
    class EffectPoint : public Ext::GeneralAllocatedObject
    {
    public:
        EffectPoint(SceneManager* sceneManager, const Vector3& position, const Quaternion& orientation,
                    const String& effectName, int priority);
        virtual ~EffectPoint();
        EffectPoint(const EffectPoint&) = delete;
        EffectPoint& operator=(const EffectPoint&) = delete;

        // False when no effect could be made: such a point shows nothing.
        bool isValid() const { return mEffect != nullptr; }
        GeneralEffect* getEffect() const { return mEffect; }
        SceneNode* getNode() const { return mNode; }

    private:
        GeneralEffect* mEffect = nullptr;
        SceneNode* mNode = nullptr;
        SceneManager* mSceneManager;
    };
    using ArrowMap = std::map<std::uint32_t, EffectPoint*>;

    EffectPointCharacterMoveCallback(ClientCallback* clientCallback, ModelViewAnimationTrackController* owner,
                                     IModelView* modelView);
    ~EffectPointCharacterMoveCallback() override;

    void onStart(const Vector3& position) override;
    void onEnd(const Vector3& position) override;
    void onMove(const Vector3& position, float distance, bool keyReached, bool keyFlag) override;

    const ArrowMap& getArrows() const { return mArrows; }
    float getArrowSpacing() const { return mArrowSpacing; }

private:
    void removeAllArrows();
    void updateArrows(int slot, bool keyReached);

    float mArrowSpacing = 2.0f;
    std::int32_t mArrowsAhead = 128;
    String mArrowEffectName;
    std::int32_t mLastArrowIndex = -1;
    ArrowMap mArrows;
    bool mMissingEffectLogged = false;
};
} // namespace Ogre
