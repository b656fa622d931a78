#pragma once
#include "engine/display/modelview/IModelView.h"
#include "engine/display/modelview/IModelViewAnimationTrackController.h"

#include <cstdint>
#include <limits>
#include <list>
#include <map>

namespace Ogre
{
class AnimationTrackController;
class BoneAnimationTracker;
class ICollisionWorld;

// The model-view controller of kind 2: moves its view along paths, straight lines and
// jumps with a path player, snapping it to the ground and stopping it before obstacles.
class ModelViewAnimationTrackController : public IModelViewAnimationTrackController, public IModelView::Listener
{
public:
    using ClientCallback = IModelViewAnimationTrackController::MoveCallback;
    static constexpr float kNoHeight = std::numeric_limits<float>::max();
    static constexpr std::uint32_t kEffectPointCallback = 0x04;
    static constexpr std::uint32_t kSnapEachStep = 0x20;
    static constexpr std::uint32_t kStopAtObstacle = 0x80;
    static constexpr std::uint32_t kGroundMask = 0xFFFFFFBFu;

    explicit ModelViewAnimationTrackController(IModelView* modelView);
    ~ModelViewAnimationTrackController() override;

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_ANIMATION_TRACK; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActive; }
    void update(float seconds) override;
    IModelView* getModelView() const override { return mModelView; }

    // What the wrapper reaches.
    void* placeOnGround(const Vector3& position, bool placeNow, bool keepHeight) override;
    bool hasTrackTarget() const override;
    void startTrack(const Path& path, float speed, int flags, ClientCallback* callback,
                    IModelViewWrapper* mover) override;
    bool startJump(const Vector3& target, float speed, int flags, ClientCallback* callback) override;
    void stopTrack() override { stopMove(); }
    float getTrackSpeed() const override { return getMoveSpeed(); }
    void setTrackSpeed(float speed) override { setMoveSpeed(speed); }
    std::uint32_t flyEquip(const std::string& model, float seconds, float speed, int flags, ClientCallback* callback,
                           const EffectList& effects) override;
    bool hasFlyEquip(std::uint32_t handle) const override { return mFlyEquips.count(handle) != 0; }
    void cancelFlyEquip(std::uint32_t handle) override { cancelFlyEquipById(handle); }
    void releaseCallbacks() override { releaseMoveCallbacks(); }

    // Moves; true when handed to the path player.
    bool jumpTo(const Vector3& target, float speed, std::uint32_t flags, ClientCallback* callback);
    bool jumpToInTime(const Vector3& target, float seconds, std::uint32_t flags, ClientCallback* callback);
    bool moveAlongPath(ClientCallback* callback, const Path& path, float speed, std::uint32_t flags);
    bool moveAlongPathInTime(const Path& path, float seconds, std::uint32_t flags, ClientCallback* callback);
    bool moveTo(const Vector3& target, float speed, std::uint32_t flags, ClientCallback* callback);
    bool moveToInTime(const Vector3& target, float seconds, std::uint32_t flags, ClientCallback* callback);
    // Fly equips need the combined effects' instance: none is launched yet (0, logged).
    std::uint32_t launchFlyEquip(const std::string& objectName, float seconds, float speed,
                                 const std::string& animationName, ClientCallback* callback,
                                 const EffectList& effects);
    bool cancelFlyEquipById(std::uint32_t id);
    void stopMove();
    void releaseMoveCallbacks();
    float getMoveSpeed() const;
    bool setMoveSpeed(float speed);

    // The character move callbacks' per-step hook.
    void onMoveStep(bool useGivenHeight, bool alignNode);
    void snapToGround(const Vector3& position, bool useGivenHeight, bool alignNode, bool relativeToParent);
    bool isBlockedAhead(const Vector3& forward, const Vector3& position);

    void onSceneNodeChanged(SceneNode* node, bool flag) override;

    AnimationTrackController* getMovePlayer() const { return mMovePlayer; }
    AnimationTrackController* getSecondPlayer() const { return mSecondPlayer; }
    std::uint32_t getMoveFlags() const { return mMoveFlags; }
    void setTargetHeight(float height) { mTargetHeight = height; }
    float getTargetHeight() const { return mTargetHeight; }
    float getGroundHeight() const { return mGroundHeight; }
    std::uint32_t getLastFlyEquipId() const { return mLastFlyEquipId; }
    void setPlayerMask(std::uint32_t mask) { mPlayerMask = mask; }
    // Ground and obstacle rays go to this world; the display layer's when none is set.
    void setCollisionWorld(ICollisionWorld* world);
    ICollisionWorld* getCollisionWorld() const;

    // Distance units a second that cover the distance in the time; no time (or none that
    // makes sense) is the fastest there is, so the move ends at the next update.
    static float speedFor(float distance, float seconds);

private:
    std::uint8_t mActive = 0;
    IModelView* mModelView;
    AnimationTrackController* mMovePlayer;
    AnimationTrackController* mSecondPlayer;
    std::uint32_t mMoveFlags = 0;
    std::uint32_t mPlayerMask = 0xFFFFFFFFu;
    float mTargetHeight = kNoHeight;
    float mGroundHeight = kNoHeight;
    std::uint8_t mGroundHeightRelative = 0;
    std::list<BoneAnimationTracker*> mFinishedFlyEquips;
    std::map<std::uint32_t, void*> mFlyEquips;
    std::uint32_t mLastFlyEquipId = 0;
    ICollisionWorld* mCollisionWorld = nullptr;
};
} // namespace Ogre
