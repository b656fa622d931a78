#pragma once
#include "engine/display/modelview/IModelViewInstanceController.h"
#include "engine/sceneobjects/IEObject.h"

#include <memory>
#include <set>

namespace Ogre
{
class ICollisionWorld;
class ModelViewBoneRide;
class SceneNode;

class ModelViewInstanceController : public IModelViewInstanceController, public IEObject::Listener
{
public:
    using Listener = IModelViewInstanceController::Listener;

    explicit ModelViewInstanceController(IModelView* modelView);
    ~ModelViewInstanceController() override;

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_INSTANCE; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActive; }
    void update(float seconds) override;
    IModelView* getModelView() const override { return mModelView; }
    void setVisible(bool visible) override;

    void addListener(Listener* listener, const std::string& name) override;
    void removeListener(Listener* listener) override;
    void removeAllListeners() override;
    std::shared_ptr<ListenerIterator> getListenerIterator() override;
    // Removed and deleted at the next update.
    void deleteListenerLater(Listener* listener) { mListenersToDelete.insert(listener); }
    IEObject* getInstance() const override { return mInstance; }
    bool load(const std::string& resourceName, bool async) override;
    bool unload() override;
    bool changeModel(const std::string& resourceName, bool async) override;
    const std::string& getResourceName() const override { return mResourceName; }
    EquipInfo* loadEquip(const EquipInfo& info) override;
    bool unloadEquip(const std::string& name) override;
    EquipInfo* findEquip(const std::string& name) override;
    const EquipMap& getEquips() const override { return mEquips; }
    bool isLoaded() const override { return mLoaded; }
    bool isLoading() const override { return mLoading; }
    bool isGroundAligned() const override { return mGroundAligned; }
    void setUserFlag(std::uint8_t flag) override { mUserFlag = flag; }
    std::uint8_t getUserFlag() const override { return mUserFlag; }
    // The view's own switch; the entity's skeleton is off when it or the engine-wide one is.
    void setSkeletonDisabled(bool disabled) override;
    static void setSkeletonsDisabled(bool disabled);
    static bool areSkeletonsDisabled();
    bool isSkeletonDisabled() const override { return mSkeletonDisabled; }
    void setGroundNormal(const Vector3& normal) override;
    void setVisibilityFlags(std::uint32_t flags) override;
    std::uint32_t getVisibilityFlags() const override { return mVisibilityFlags; }

    // Riding a bone of another view.
    bool attachToBone(IModelView* target, const std::string& bone, const Vector3& position,
                      const Quaternion& orientation, const Vector3& scale) override;
    bool detachFromBone() override;
    bool isAttachedToBone() const override;
    IModelView* getAttachedView() const override;
    const std::string& getAttachedBoneName() const override;
    ModelViewBoneRide& getBoneRide() { return *mRide; }
    // Tilts the model toward the slope of the normal.
    void turnToGroundNormal(const Vector3& normal, bool align, bool limit, float seconds);
    // The world the ground is cast against; none: the display layer's.
    void setCollisionWorld(ICollisionWorld* world) { mCollisionWorld = world; }
    Entity* getEntity() const override;

    // Before the entity is queued: a clearly rescaled parent node needs normalised
    // normals. True when the caller's context says it has seen the entity already.
    bool notifyRenderScale(Entity* entity, bool contextSeen);

    // The E-object's answers.
    void onProcessResponse(IEObject* object) override;
    void onObjectDestroyed(IEObject* object) override;

    SceneNode* getPlaceholderNode() const { return mPlaceholderNode; }
    const Vector3& getGroundNormal() const { return mGroundNormal; }

private:
    void flush();
    void deleteQueuedListeners();
    ICollisionWorld* collisionWorld() const;
    template <class F> void notify(F&& call);
    void hookInstance();
    void unhookInstance();
    void applyLoadedModel();
    void createPlaceholder();
    void destroyPlaceholder();
    void queueInstanceLoad();
    void reset();
    // Stores the model view as the selector of every entity of the tree.
    void markSelectors();
    int releasePriority() const;

    IModelView* mModelView;
    IEObject* mInstance = nullptr;
    std::string mResourceName;
    bool mLoaded = false;
    bool mLoading = false;
    bool mActive = false;
    ListenerMap mListeners;
    std::set<Listener*> mPendingRemovals;
    std::shared_ptr<ListenerIterator> mSharedIterator;
    bool mExplicitNormal = false;
    Vector3 mGroundNormal = Vector3::UNIT_Y;
    std::set<Listener*> mListenersToDelete;
    bool mGroundAligned = false;
    std::uint8_t mUserFlag = 1;
    bool mSkeletonDisabled = false;
    EquipMap mEquips;
    std::uint32_t mVisibilityFlags = 0x800014;
    SceneNode* mPlaceholderNode = nullptr;
    Entity* mPlaceholder = nullptr;
    std::unique_ptr<ModelViewBoneRide> mRide;
    ICollisionWorld* mCollisionWorld = nullptr;
};
} // namespace Ogre
