#pragma once
#include "engine/display/mainrole/IMainRoleWrapper.h"
#include "engine/display/modelview/IModelView.h"

#include <memory>
#include <set>

namespace Ogre
{
class Camera;
class ICollisionWorld;

// The model-view controller of kind 7 that makes its view the player's own character:
// sphere movement, the sound listener, the shadow spotlight and the area under it. One
// exists at a time; the main-role wrapper owns it.
class ModelViewMainRoleController : public IModelViewController, public IModelView::Listener
{
public:
    using ListenerSet = std::set<IMainRoleWrapper::Listener*>;
    // Walks the active listeners; only one may be held at a time.
    class ListenerIterator
    {
    public:
        explicit ListenerIterator(const ListenerSet& listeners) : mCurrent(listeners.begin()), mEnd(listeners.end()) {}
        bool hasMoreElements() const { return mCurrent != mEnd; }
        IMainRoleWrapper::Listener* getNext() { return *mCurrent++; }

    private:
        ListenerSet::const_iterator mCurrent;
        ListenerSet::const_iterator mEnd;
    };
    using ListenerIteratorPtr = std::shared_ptr<ListenerIterator>;

    static constexpr std::uint32_t kGroundMask = 0xFFFFFFBFu;

    ModelViewMainRoleController();
    ~ModelViewMainRoleController() override;
    static ModelViewMainRoleController* getSingletonPtr();

    TOgreName getTypeName() const override;
    int getType() const override { return MVC_MAIN_ROLE; }
    bool activate() override;
    bool deactivate() override;
    bool isActive() const override { return mActivated; }
    // The per-frame work runs in the renderer's frame step instead.
    void update(float) override {}
    IModelView* getModelView() const override { return mModelView; }
    void setModelView(IModelView* view) { mModelView = view; }

    void addListener(IMainRoleWrapper::Listener* listener);
    void removeListener(IMainRoleWrapper::Listener* listener);
    void removeAllListeners();
    // Throws while the iterator handed out before is still held.
    ListenerIteratorPtr getListenerIterator();
    const ListenerSet& getListeners() const { return mListeners; }
    const ListenerSet& getPendingRemovals() const { return mPendingRemovals; }
    const TOgreName& getAreaName() const { return mAreaName; }

    // The renderer's frame step: sound listener, then shadow light.
    void updateFrame();
    // The spotlight cone for a camera looking along the direction: 15 degrees straight
    // down, 45 level.
    static Radian spotAngleFor(const Vector3& cameraDirection);

    void onModelViewDestroy(IModelView* view) override;
    void onPositionChanged() override;

    // The area ray's world; the display layer's when none is set.
    void setCollisionWorld(ICollisionWorld* world) { mCollisionWorld = world; }
    // The camera the shadow follows; the renderer's when none is set.
    void setCamera(Camera* camera) { mCamera = camera; }

private:
    void setArea(const TOgreName& area);
    void updateShadowLight();
    ICollisionWorld* world() const;

    IModelView* mModelView = nullptr;
    bool mActivated = false;
    ListenerSet mListeners;
    ListenerSet mPendingRemovals;
    ListenerIteratorPtr mIterator;
    TOgreName mAreaName;
    ICollisionWorld* mCollisionWorld = nullptr;
    Camera* mCamera = nullptr;
};
} // namespace Ogre
