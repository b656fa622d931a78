#pragma once
#include "engine/core/object/OgreObject.h"
#include "engine/display/modelview/IModelViewController.h"

#include <OgreAny.h>
#include <OgreNode.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>

namespace Ogre
{
class IModelViewManager;
class MovableObject;
class SceneManager;
class SceneNode;

// One displayed character or object: two scene nodes, up to eleven controllers,
// listeners and named child views.
class IModelView : public OgreObject
{
public:
    // Told of a view's life and changes. A listener remembers the views it is registered
    // with, so it may be destroyed while still registered.
    class Listener
    {
    public:
        Listener() = default;
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        virtual ~Listener();

        virtual void onCreated() {}
        virtual void onModelViewDestroy(IModelView*) {}
        virtual void onOrientationChanged() {}
        virtual void onScaleChanged() {}
        virtual void onPositionChanged() {}
        virtual void onTurnFinished() {}
        virtual void onMoveStateChanged() {}
        virtual void onMoveStopped() {}
        virtual void onReservedFirst() {}
        virtual void onReservedSecond() {}
        virtual void onSceneNodeChanged(SceneNode*, bool) {}
        virtual bool onRegisterController(IModelViewController*) { return false; }
        virtual void onUnregisterController(IModelViewController*) {}
        virtual void onAttachedToBone() {}
        virtual void onDetachedFromBone() {}
        virtual void onAttachToBoneFailed() {}
        virtual void onDetachFromBoneFailed() {}
        virtual void onFadeFinished() {}
        virtual void onModelLoaded() {}

        const std::set<IModelView*>& getRegisteredViews() const { return mRegisteredViews; }

        // Kept by the views' add and remove operations.
        void _addRegisteredView(IModelView* view) { mRegisteredViews.insert(view); }
        void _forgetRegisteredView(IModelView* view) { mRegisteredViews.erase(view); }

    private:
        std::set<IModelView*> mRegisteredViews;
    };

    // A listener entry; a null listener marks an entry removed during a notification,
    // erased once no notification runs.
    struct ListenerInfo
    {
        Listener* listener;
    };
    using ListenerList = std::list<ListenerInfo>;

    // Walks the live entries of a view's listener list.
    class ListenerIterator
    {
    public:
        ListenerIterator(ListenerList::iterator begin, ListenerList::iterator end) : mCurrent(begin), mEnd(end)
        {
            skipRemoved();
        }
        bool hasMoreElements() const { return mCurrent != mEnd; }
        // The current listener; moves on before the caller uses it.
        Listener* getNext()
        {
            Listener* listener = mCurrent->listener;
            ++mCurrent;
            skipRemoved();
            return listener;
        }

    private:
        void skipRemoved()
        {
            while (mCurrent != mEnd && !mCurrent->listener)
                ++mCurrent;
        }
        ListenerList::iterator mCurrent;
        ListenerList::iterator mEnd;
    };

    using ChildMap = std::map<TOgreName, IModelView*>;

    explicit IModelView(const TOgreName& name) : OgreObject(name) {}

    virtual bool getBoneWorldPosition(const std::string& boneName, Vector3& position, Real& scale, bool toWorld) = 0;
    virtual void addListener(Listener* listener, const std::string& name) = 0;
    virtual void removeListener(Listener* listener) = 0;
    virtual void removeAllListeners() = 0;
    virtual void _removeListener(Listener* listener) = 0;
    virtual ListenerIterator getListenerIterator() = 0;
    // Calls the function on every live listener in order; any listener may be removed or
    // destroyed meanwhile.
    virtual void forEachListener(const std::function<void(Listener*)>& call) = 0;
    virtual bool initialise(IModelViewManager* manager) = 0;
    virtual void shutdown() = 0;
    virtual void notifyDestroy() = 0;
    virtual bool registerController(IModelViewController* controller) = 0;
    virtual bool unregisterController(IModelViewController* controller) = 0;
    virtual bool unregisterController(int type) = 0;
    virtual bool replaceController(IModelViewController* controller, bool registerWhenAbsent) = 0;
    virtual IModelViewController* getController(int type) const = 0;
    virtual bool activateController(int type) = 0;
    virtual bool deactivateController(int type) = 0;
    virtual IModelViewManager* getManager() const = 0;
    virtual SceneManager* getSceneManager() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void setDisplayAllowed(bool allowed) = 0;
    virtual bool isDisplayAllowed() const = 0;
    virtual void setPosition(const Vector3& position) = 0;
    virtual const Vector3& getPosition() const = 0;
    virtual void _setDerivedPosition(const Vector3& position) = 0;
    virtual const Vector3& _getDerivedPosition() const = 0;
    virtual void setScale(const Vector3& scale) = 0;
    virtual const Vector3& getScale() const = 0;
    virtual void _setDerivedScale(const Vector3& scale) = 0;
    virtual const Vector3& _getDerivedScale() const = 0;
    virtual void setOrientation(const Quaternion& orientation) = 0;
    virtual const Quaternion& getOrientation() const = 0;
    virtual void _setDerivedOrientation(const Quaternion& orientation) = 0;
    virtual const Quaternion& _getDerivedOrientation() const = 0;
    virtual void setFixedYawAxis(bool useFixed, const Vector3& axis) = 0;
    virtual void yaw(const Radian& angle, Node::TransformSpace relativeTo) = 0;
    virtual void pitch(const Radian& angle, Node::TransformSpace relativeTo) = 0;
    virtual void roll(const Radian& angle, Node::TransformSpace relativeTo) = 0;
    virtual void setDirection(const Vector3& vector, Node::TransformSpace relativeTo,
                              const Vector3& localDirection) = 0;
    virtual void lookAt(const Vector3& target, Node::TransformSpace relativeTo, const Vector3& localDirection) = 0;
    virtual void scale(const Vector3& factor) = 0;
    virtual void translate(const Vector3& offset, Node::TransformSpace relativeTo) = 0;
    virtual void rotate(const Vector3& axis, const Radian& angle, Node::TransformSpace relativeTo) = 0;
    virtual void rotate(const Quaternion& rotation, Node::TransformSpace relativeTo) = 0;
    virtual void update(float seconds) = 0;
    virtual SceneNode* getDisplayNode() const = 0;
    virtual SceneNode* getSceneNode() const = 0;
    virtual SceneNode* getFollowNode() const = 0;
    virtual bool isFacingOverridden() const = 0;
    virtual void setUserAny(const Any& value) = 0;
    virtual const Any& getUserAny() const = 0;
    virtual bool addChild(IModelView* child) = 0;
    virtual bool removeChild(std::uint16_t index) = 0;
    virtual bool removeChild(const TOgreName& name) = 0;
    virtual bool removeChild(IModelView* child) = 0;
    virtual bool removeAllChildren() = 0;
    virtual std::uint16_t numChildren() const = 0;
    virtual IModelView* getChild(std::uint16_t index) const = 0;
    virtual IModelView* getChild(const TOgreName& name) const = 0;
    virtual bool hasChild(const TOgreName& name) const = 0;
    virtual bool setParent(IModelView* parent) = 0;
    virtual IModelView* getParent() const = 0;
    virtual bool removeFromParent() = 0;
    virtual ChildMap& getChildren() = 0;
    virtual const ChildMap& getChildren() const = 0;
    virtual MovableObject* getSoundEntity() const = 0;

    // The scene name: "ModelView_" and the view's name.
    std::string getSceneName() const { return "ModelView_" + getName().toString(); }
};

// What the model view asks of its instance controller (kind 5) about bone attachment.
class IModelViewBoneAttachment
{
public:
    virtual ~IModelViewBoneAttachment() = default;
    virtual bool isAttachedToBone() const = 0;
    // The view and bone the model hangs on; null and empty when none.
    virtual IModelView* getAttachedView() const = 0;
    virtual const std::string& getAttachedBoneName() const = 0;
    // The loaded entity, null while none.
    virtual class Entity* getEntity() const = 0;
};
} // namespace Ogre
