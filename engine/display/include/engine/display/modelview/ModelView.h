#pragma once
#include "engine/display/modelview/IModelView.h"

#include <array>

namespace Ogre
{
// The model view: its scene node carries the transform, a child display node the
// visible objects. It owns neither controllers, listeners nor children.
class ModelView : public IModelView
{
public:
    explicit ModelView(const TOgreName& name);
    ~ModelView() override;

    bool getBoneWorldPosition(const std::string& boneName, Vector3& position, Real& scale, bool toWorld) override;
    void addListener(Listener* listener, const std::string& name) override;
    void removeListener(Listener* listener) override;
    void removeAllListeners() override;
    void _removeListener(Listener* listener) override;
    ListenerIterator getListenerIterator() override;
    void forEachListener(const std::function<void(Listener*)>& call) override;
    bool initialise(IModelViewManager* manager) override;
    void shutdown() override;
    void notifyDestroy() override;
    bool registerController(IModelViewController* controller) override;
    bool unregisterController(IModelViewController* controller) override;
    bool unregisterController(int type) override;
    bool replaceController(IModelViewController* controller, bool registerWhenAbsent) override;
    IModelViewController* getController(int type) const override;
    bool activateController(int type) override;
    bool deactivateController(int type) override;
    IModelViewManager* getManager() const override { return mManager; }
    SceneManager* getSceneManager() const override { return mSceneManager; }
    void setVisible(bool visible) override;
    bool isVisible() const override { return mVisible; }
    void setDisplayAllowed(bool allowed) override { mDisplayAllowed = allowed; }
    bool isDisplayAllowed() const override { return mDisplayAllowed; }
    void setPosition(const Vector3& position) override;
    const Vector3& getPosition() const override;
    void _setDerivedPosition(const Vector3& position) override;
    const Vector3& _getDerivedPosition() const override;
    void setScale(const Vector3& scale) override;
    const Vector3& getScale() const override;
    void _setDerivedScale(const Vector3& scale) override;
    const Vector3& _getDerivedScale() const override;
    void setOrientation(const Quaternion& orientation) override;
    const Quaternion& getOrientation() const override;
    void _setDerivedOrientation(const Quaternion& orientation) override;
    const Quaternion& _getDerivedOrientation() const override;
    void setFixedYawAxis(bool useFixed, const Vector3& axis) override;
    void yaw(const Radian& angle, Node::TransformSpace relativeTo) override;
    void pitch(const Radian& angle, Node::TransformSpace relativeTo) override;
    void roll(const Radian& angle, Node::TransformSpace relativeTo) override;
    void setDirection(const Vector3& vector, Node::TransformSpace relativeTo, const Vector3& localDirection) override;
    void lookAt(const Vector3& target, Node::TransformSpace relativeTo, const Vector3& localDirection) override;
    void scale(const Vector3& factor) override;
    void translate(const Vector3& offset, Node::TransformSpace relativeTo) override;
    void rotate(const Vector3& axis, const Radian& angle, Node::TransformSpace relativeTo) override;
    void rotate(const Quaternion& rotation, Node::TransformSpace relativeTo) override;
    void update(float seconds) override;
    SceneNode* getDisplayNode() const override { return mDisplayNode; }
    SceneNode* getSceneNode() const override { return mSceneNode; }
    SceneNode* getFollowNode() const override { return mSceneNode; }
    bool isFacingOverridden() const override { return false; }
    void setUserAny(const Any& value) override { mUserAny = value; }
    const Any& getUserAny() const override { return mUserAny; }
    bool addChild(IModelView* child) override;
    bool removeChild(std::uint16_t index) override;
    bool removeChild(const TOgreName& name) override;
    bool removeChild(IModelView* child) override;
    bool removeAllChildren() override;
    std::uint16_t numChildren() const override { return static_cast<std::uint16_t>(mChildren.size()); }
    IModelView* getChild(std::uint16_t index) const override;
    IModelView* getChild(const TOgreName& name) const override;
    bool hasChild(const TOgreName& name) const override { return mChildren.count(name) != 0; }
    bool setParent(IModelView* parent) override;
    IModelView* getParent() const override { return mParent; }
    bool removeFromParent() override;
    ChildMap& getChildren() override { return mChildren; }
    const ChildMap& getChildren() const override { return mChildren; }
    MovableObject* getSoundEntity() const override { return mSoundEntity; }

    bool isCreated() const { return mCreated; }
    // Takes a scene node that holds a child named "DisplayNode_" + scene name.
    void setSceneNode(SceneNode* node);
    void checkTransformChanged();

private:
    bool _setParent(IModelView* parent);
    static bool checkAttachment(IModelView* parent, const char* caller, IModelView* child);
    void destroyNodes();
    void purgeRemovedListeners();
    ListenerList::iterator findListener(Listener* listener);

    bool mCreated = false;
    bool mVisible = true;
    bool mDisplayAllowed = true;
    SceneNode* mSceneNode = nullptr;
    SceneNode* mDisplayNode = nullptr;
    ListenerList mListeners;
    int mNotifying = 0;
    IModelViewManager* mManager = nullptr;
    SceneManager* mSceneManager = nullptr;
    Any mUserAny;
    bool mFixedYaw = false;
    Vector3 mFixedYawAxis = Vector3::ZERO;
    Vector3 mCachedPosition = Vector3::ZERO;
    Vector3 mCachedScale = Vector3::UNIT_SCALE;
    Quaternion mCachedOrientation = Quaternion::IDENTITY;
    std::array<IModelViewController*, MVC_COUNT> mControllers{};
    ChildMap mChildren;
    IModelView* mParent = nullptr;
    MovableObject* mSoundEntity = nullptr;
};
} // namespace Ogre
