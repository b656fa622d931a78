#include "engine/display/modelview/ModelView.h"

#include "engine/core/log/EngineLog.h"
#include "engine/display/modelview/IModelViewManager.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace Ogre
{
namespace
{
const char* const kSoundEntityType = "MultiSoundSourceEntity";
const char* const kDisplayNodePrefix = "DisplayNode_";

bool differs(const Vector3& a, const Vector3& b)
{
    return std::fabs(a.x - b.x) > 0.001f || std::fabs(a.y - b.y) > 0.001f || std::fabs(a.z - b.z) > 0.001f;
}

IModelViewBoneAttachment* boneAttachment(const IModelView* view)
{
    return dynamic_cast<IModelViewBoneAttachment*>(view->getController(MVC_INSTANCE));
}

std::string sceneNameOrNull(const IModelView* view)
{
    return view ? view->getSceneName() : std::string("null");
}

void log3D(const std::string& text)
{
    engineLog(ENGINE_LOG_ERROR, "[3D] " + text);
}

std::string format(const char* pattern, const std::vector<std::string>& args)
{
    std::string out;
    std::size_t next = 0;
    for (const char* p = pattern; *p; ++p)
    {
        if (p[0] == '%' && p[1] == 's')
        {
            out += next < args.size() ? args[next++] : std::string();
            ++p;
        }
        else
            out += *p;
    }
    return out;
}

// A bone's transform in its entity; false when entity, skeleton or bone is missing.
bool boneTransform(Entity* entity, const std::string& name, Vector3& position, Quaternion& orientation, Real& scale)
{
    if (!entity || !entity->hasSkeleton())
        return false;
    SkeletonInstance* skeleton = entity->getSkeleton();
    if (!skeleton || !skeleton->hasBone(name))
        return false;
    Bone* bone = skeleton->getBone(name);
    position = bone->_getDerivedPosition();
    orientation = bone->_getDerivedOrientation();
    scale = bone->_getDerivedScale().x;
    return true;
}
} // namespace

IModelView::Listener::~Listener()
{
    const std::set<IModelView*> views = mRegisteredViews;
    for (IModelView* view : views)
        view->_removeListener(this);
}

ModelView::ModelView(const TOgreName& name) : IModelView(name)
{
}

ModelView::~ModelView()
{
    for (ListenerInfo& info : mListeners)
        if (info.listener)
            info.listener->_forgetRegisteredView(this);
    mChildren.clear();
    mListeners.clear();
}

bool ModelView::getBoneWorldPosition(const std::string& boneName, Vector3& position, Real& scale, bool toWorld)
{
    if (boneName.empty())
        return false;
    IModelViewBoneAttachment* instance = boneAttachment(this);
    if (!instance)
        return false;
    Vector3 bonePosition;
    Quaternion boneOrientation;
    Real boneScale;
    if (!boneTransform(instance->getEntity(), boneName, bonePosition, boneOrientation, boneScale))
        return false;
    Vector3 outPosition = bonePosition;
    Real outScale = boneScale;
    Quaternion rotation = Quaternion::IDENTITY;
    IModelView* last = this;
    while (instance && instance->isAttachedToBone())
    {
        IModelView* parent = instance->getAttachedView();
        if (!parent)
            break;
        const std::string parentBone = instance->getAttachedBoneName();
        last = parent;
        instance = boneAttachment(parent);
        if (!instance)
            break;
        Vector3 p;
        Quaternion q;
        Real s;
        if (!boneTransform(instance->getEntity(), parentBone, p, q, s))
            continue;
        rotation = q * rotation;
        outScale = s * outScale;
        outPosition = rotation * (outScale * outPosition) + p;
    }
    if (toWorld)
        outPosition = last->_getDerivedOrientation() * (last->_getDerivedScale() * outPosition) +
                      last->_getDerivedPosition();
    position = outPosition;
    scale = outScale;
    return true;
}

ModelView::ListenerList::iterator ModelView::findListener(Listener* listener)
{
    for (auto it = mListeners.begin(); it != mListeners.end(); ++it)
        if (it->listener == listener)
            return it;
    return mListeners.end();
}

void ModelView::addListener(Listener* listener, const std::string& name)
{
    if (!listener)
        return;
    if (findListener(listener) != mListeners.end())
    {
        engineLog(ENGINE_LOG_NORMAL, "[显示层(主角信息)] ModelView::addListener:名字为[" + name + "]的Listener已经存在，不能重复添加");
        return;
    }
    listener->_addRegisteredView(this);
    mListeners.push_back({listener});
}

void ModelView::_removeListener(Listener* listener)
{
    auto it = findListener(listener);
    if (it == mListeners.end())
        return;
    // While a notification walks the list the entry stays, marked, so no walker lands on
    // a freed one.
    if (mNotifying > 0)
        it->listener = nullptr;
    else
        mListeners.erase(it);
}

void ModelView::removeListener(Listener* listener)
{
    if (findListener(listener) == mListeners.end())
        return;
    _removeListener(listener);
    listener->_forgetRegisteredView(this);
}

void ModelView::removeAllListeners()
{
    for (ListenerInfo& info : mListeners)
    {
        if (info.listener)
            info.listener->_forgetRegisteredView(this);
        info.listener = nullptr;
    }
    if (mNotifying == 0)
        mListeners.clear();
}

IModelView::ListenerIterator ModelView::getListenerIterator()
{
    return ListenerIterator(mListeners.begin(), mListeners.end());
}

void ModelView::forEachListener(const std::function<void(Listener*)>& call)
{
    ++mNotifying;
    for (ListenerInfo& info : mListeners)
        if (info.listener)
            call(info.listener);
    if (--mNotifying == 0)
        purgeRemovedListeners();
}

void ModelView::purgeRemovedListeners()
{
    mListeners.remove_if([](const ListenerInfo& info) { return info.listener == nullptr; });
}

bool ModelView::initialise(IModelViewManager* manager)
{
    if (mCreated)
        return true;
    mManager = manager;
    mSceneManager = manager ? manager->getSceneManager() : nullptr;
    if (!mSceneManager)
    {
        log3D("ModelView::initialise: no scene manager for " + getSceneName());
        return false;
    }
    const std::string sceneName = getSceneName();
    if (!mSceneNode)
    {
        SceneNode* node = mSceneManager->getRootSceneNode()->createChildSceneNode(sceneName);
        node->setPosition(Vector3::ZERO);
        node->setOrientation(Quaternion::IDENTITY);
        node->setScale(Vector3::UNIT_SCALE);
        node->createChildSceneNode(kDisplayNodePrefix + sceneName);
        setSceneNode(node);
    }
    mCreated = true;
    // Sound comes with its own system; without its factory the view has no sound entity.
    if (Root::getSingletonPtr() && Root::getSingleton().hasMovableObjectFactory(kSoundEntityType))
    {
        mSoundEntity = mSceneManager->createMovableObject(sceneName, kSoundEntityType);
        if (mSoundEntity && mDisplayNode)
            mDisplayNode->attachObject(mSoundEntity);
    }
    forEachListener([](Listener* l) { l->onCreated(); });
    return true;
}

void ModelView::setSceneNode(SceneNode* node)
{
    if (node == mSceneNode)
        return;
    destroyNodes();
    mSceneNode = node;
    mDisplayNode = nullptr;
    if (mSceneNode)
    {
        const std::string displayName = kDisplayNodePrefix + getSceneName();
        for (Node* child : mSceneNode->getChildren())
            if (child->getName() == displayName)
                mDisplayNode = static_cast<SceneNode*>(child);
        mCachedPosition = mSceneNode->_getDerivedPosition();
        mCachedScale = mSceneNode->_getDerivedScale();
        mCachedOrientation = mSceneNode->_getDerivedOrientation();
    }
    forEachListener([node](Listener* l) {
        l->onSceneNodeChanged(node, false);
        l->onPositionChanged();
        l->onScaleChanged();
        l->onOrientationChanged();
    });
}

void ModelView::destroyNodes()
{
    if (!mSceneNode)
        return;
    removeAllChildren();
    removeFromParent();
    if (mSceneManager)
    {
        if (mDisplayNode)
            mSceneManager->destroySceneNode(mDisplayNode);
        mSceneManager->destroySceneNode(mSceneNode);
    }
    mDisplayNode = nullptr;
    mSceneNode = nullptr;
}

void ModelView::shutdown()
{
    if (!mCreated)
        return;
    if (mSoundEntity && mSceneManager)
        mSceneManager->destroyMovableObject(mSoundEntity);
    mSoundEntity = nullptr;
    destroyNodes();
    mCreated = false;
}

void ModelView::notifyDestroy()
{
    if (!mCreated)
        return;
    forEachListener([this](Listener* l) { l->onModelViewDestroy(this); });
}

bool ModelView::registerController(IModelViewController* controller)
{
    if (!controller)
        return false;
    const int type = controller->getType();
    if (type < 0 || type >= MVC_COUNT)
    {
        log3D("ModelView::registerController: unknown controller kind " + std::to_string(type));
        return false;
    }
    if (!controller->activate())
        return false;
    mControllers[type] = controller;
    forEachListener([controller](Listener* l) { l->onRegisterController(controller); });
    return true;
}

bool ModelView::unregisterController(IModelViewController* controller)
{
    return controller && unregisterController(controller->getType());
}

bool ModelView::unregisterController(int type)
{
    IModelViewController* controller = getController(type);
    if (!controller)
        return false;
    forEachListener([controller](Listener* l) { l->onUnregisterController(controller); });
    controller->deactivate();
    mControllers[type] = nullptr;
    return true;
}

bool ModelView::replaceController(IModelViewController* controller, bool registerWhenAbsent)
{
    if (!controller)
        return false;
    IModelViewController* old = getController(controller->getType());
    if (!old)
        return registerWhenAbsent && registerController(controller);
    forEachListener([old](Listener* l) { l->onUnregisterController(old); });
    old->deactivate();
    mControllers[controller->getType()] = controller;
    controller->activate();
    forEachListener([controller](Listener* l) { l->onRegisterController(controller); });
    return true;
}

IModelViewController* ModelView::getController(int type) const
{
    return type >= 0 && type < MVC_COUNT ? mControllers[type] : nullptr;
}

bool ModelView::activateController(int type)
{
    IModelViewController* controller = getController(type);
    return controller && controller->activate();
}

bool ModelView::deactivateController(int type)
{
    IModelViewController* controller = getController(type);
    return controller && controller->deactivate();
}

void ModelView::setVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    for (IModelViewController* controller : mControllers)
        if (controller && controller->isActive())
            controller->setVisible(visible);
}

void ModelView::setPosition(const Vector3& position) { mSceneNode->setPosition(position); }
const Vector3& ModelView::getPosition() const { return mSceneNode->getPosition(); }
void ModelView::_setDerivedPosition(const Vector3& position) { mSceneNode->_setDerivedPosition(position); }
const Vector3& ModelView::_getDerivedPosition() const { return mSceneNode->_getDerivedPosition(); }
void ModelView::setScale(const Vector3& scale) { mSceneNode->setScale(scale); }
const Vector3& ModelView::getScale() const { return mSceneNode->getScale(); }
const Vector3& ModelView::_getDerivedScale() const { return mSceneNode->_getDerivedScale(); }
void ModelView::setOrientation(const Quaternion& orientation) { mSceneNode->setOrientation(orientation); }
const Quaternion& ModelView::getOrientation() const { return mSceneNode->getOrientation(); }
const Quaternion& ModelView::_getDerivedOrientation() const { return mSceneNode->_getDerivedOrientation(); }

void ModelView::_setDerivedScale(const Vector3& scale)
{
    const Vector3 world = mSceneNode->_getDerivedScale();
    const Vector3 local = mSceneNode->getScale();
    Vector3 result;
    for (int i = 0; i < 3; ++i)
        result[i] = world[i] == 0.0f ? 0.0f : scale[i] / world[i] * local[i];
    mSceneNode->setScale(result);
}

void ModelView::_setDerivedOrientation(const Quaternion& orientation)
{
    mSceneNode->_setDerivedOrientation(orientation);
}

void ModelView::setFixedYawAxis(bool useFixed, const Vector3& axis)
{
    mFixedYaw = useFixed;
    mFixedYawAxis = axis;
}

void ModelView::yaw(const Radian& angle, Node::TransformSpace relativeTo)
{
    rotate(mFixedYaw ? mFixedYawAxis : Vector3::UNIT_Y, angle, relativeTo);
}

void ModelView::pitch(const Radian& angle, Node::TransformSpace relativeTo)
{
    rotate(Vector3::UNIT_X, angle, relativeTo);
}

void ModelView::roll(const Radian& angle, Node::TransformSpace relativeTo)
{
    rotate(Vector3::UNIT_Z, angle, relativeTo);
}

void ModelView::setDirection(const Vector3& vector, Node::TransformSpace relativeTo, const Vector3& localDirection)
{
    if (vector == Vector3::ZERO)
        return;
    Vector3 target = vector;
    if (target.length() > 1e-8f)
        target.normalise();
    Node* parentNode = mSceneNode->getParent();
    const bool inherits = mSceneNode->getInheritOrientation();
    if (relativeTo == Node::TS_LOCAL)
        target = mSceneNode->_getDerivedOrientation() * target;
    else if (relativeTo == Node::TS_PARENT && inherits && parentNode)
        target = parentNode->_getDerivedOrientation() * target;

    Quaternion result;
    if (mFixedYaw)
    {
        Vector3 x = mFixedYawAxis.crossProduct(target);
        if (x.length() > 1e-8f)
            x.normalise();
        Vector3 y = target.crossProduct(x);
        if (y.length() > 1e-8f)
            y.normalise();
        const Quaternion zToTarget(x, y, target);
        if (localDirection == Vector3::NEGATIVE_UNIT_Z)
            result = Quaternion(-zToTarget.y, -zToTarget.z, zToTarget.w, zToTarget.x);
        else
            result = zToTarget * localDirection.getRotationTo(Vector3::UNIT_Z);
    }
    else
    {
        const Quaternion current = mSceneNode->_getDerivedOrientation();
        const Vector3 currentDirection = current * localDirection;
        if ((currentDirection + target).squaredLength() < 0.00005f)
            result = Quaternion(-current.y, -current.z, current.w, current.x);
        else
            result = currentDirection.getRotationTo(target) * current;
    }
    if (parentNode && inherits)
        mSceneNode->setOrientation(parentNode->_getDerivedOrientation().Inverse() * result);
    else
        mSceneNode->setOrientation(result);
}

void ModelView::lookAt(const Vector3& target, Node::TransformSpace relativeTo, const Vector3& localDirection)
{
    Vector3 origin = Vector3::ZERO;
    if (relativeTo == Node::TS_PARENT)
        origin = getPosition();
    else if (relativeTo == Node::TS_WORLD)
        origin = _getDerivedPosition();
    setDirection(target - origin, relativeTo, localDirection);
}

void ModelView::scale(const Vector3& factor) { mSceneNode->scale(factor); }

void ModelView::translate(const Vector3& offset, Node::TransformSpace relativeTo)
{
    mSceneNode->translate(offset, relativeTo);
}

void ModelView::rotate(const Vector3& axis, const Radian& angle, Node::TransformSpace relativeTo)
{
    const Real half = angle.valueRadians() * 0.5f;
    const Real s = std::sin(half);
    rotate(Quaternion(std::cos(half), axis.x * s, axis.y * s, axis.z * s), relativeTo);
}

void ModelView::rotate(const Quaternion& rotation, Node::TransformSpace relativeTo)
{
    mSceneNode->rotate(rotation, relativeTo);
}

void ModelView::update(float seconds)
{
    if (!mVisible)
    {
        // Track and UI animation keep their time while hidden.
        for (int type : {MVC_ANIMATION_TRACK, MVC_UI_ANIMATION})
            if (mControllers[type])
                mControllers[type]->update(seconds);
        checkTransformChanged();
        return;
    }
    for (IModelViewController* controller : mControllers)
        if (controller && controller->isActive())
            controller->update(seconds);
    if (!mSceneNode)
        return;
    checkTransformChanged();
    if (!mChildren.empty())
        mSceneNode->_update(false, false);
}

void ModelView::checkTransformChanged()
{
    if (!mSceneNode)
        return;
    const Vector3 position = mSceneNode->_getDerivedPosition();
    const Vector3 scale = mSceneNode->_getDerivedScale();
    const Quaternion orientation = mSceneNode->_getDerivedOrientation();
    const bool moved = differs(position, mCachedPosition);
    const bool scaled = differs(scale, mCachedScale);
    const bool turned = orientation.w != mCachedOrientation.w || orientation.x != mCachedOrientation.x ||
                        orientation.y != mCachedOrientation.y || orientation.z != mCachedOrientation.z;
    if (moved)
        mCachedPosition = position;
    if (scaled)
        mCachedScale = scale;
    if (turned)
        mCachedOrientation = orientation;
    if (!moved && !scaled && !turned)
        return;
    forEachListener([=](Listener* l) {
        if (moved)
            l->onPositionChanged();
        if (scaled)
            l->onScaleChanged();
        if (turned)
            l->onOrientationChanged();
    });
}

bool ModelView::checkAttachment(IModelView* parent, const char* caller, IModelView* child)
{
    const std::string head = std::string(caller) + "(Parent[%s] Child[%s])时发现";
    const std::string parentName = sceneNameOrNull(parent);
    const std::string childName = child->getName().toString();
    if (!child->getSceneNode())
    {
        log3D(format((head + "模型实体[%s]节点为空").c_str(), {parentName, childName, childName}));
        return false;
    }
    if (IModelViewBoneAttachment* instance = boneAttachment(child))
    {
        if (!instance->isAttachedToBone())
            return true;
        log3D(format((head + "子模型实体[%s]已经挂接在Entity[%s]的骨头[%s]上").c_str(),
                     {parentName, childName, childName, sceneNameOrNull(instance->getAttachedView()),
                      instance->getAttachedBoneName()}));
        return false;
    }
    if (parent)
    {
        if (IModelViewBoneAttachment* instance = boneAttachment(parent))
        {
            if (!instance->isAttachedToBone())
                return true;
            log3D(format((head + "父模型实体[%s]已经挂接在Entity[%s]的骨头[%s]上").c_str(),
                         {parentName, childName, parentName, sceneNameOrNull(instance->getAttachedView()),
                          instance->getAttachedBoneName()}));
            return false;
        }
        if (!parent->getSceneNode())
        {
            log3D(format((head + "模型实体[%s]节点为空").c_str(), {parentName, childName, parentName}));
            return false;
        }
    }
    if (IModelView* current = child->getParent())
    {
        log3D(format((head + "模型实体[%s]已经挂接在模型实体[%s]上").c_str(),
                     {parentName, childName, childName, current->getName().toString()}));
        return false;
    }
    return true;
}

bool ModelView::_setParent(IModelView* parent)
{
    if (parent == mParent)
        return true;
    IModelView* old = mParent;
    mParent = nullptr;
    if (!checkAttachment(parent, "ModelView::_setParent", this))
    {
        mParent = old;
        return false;
    }
    const Vector3 position = mSceneNode->_getDerivedPosition();
    const Quaternion orientation = mSceneNode->_getDerivedOrientation();
    const Vector3 scale = mSceneNode->_getDerivedScale();
    if (Node* node = mSceneNode->getParent())
        node->removeChild(mSceneNode);
    mParent = parent;
    SceneNode* newParentNode = parent ? parent->getSceneNode() : mSceneManager->getRootSceneNode();
    newParentNode->addChild(mSceneNode);
    _setDerivedPosition(position);
    _setDerivedOrientation(orientation);
    _setDerivedScale(scale);
    return true;
}

bool ModelView::addChild(IModelView* child)
{
    ModelView* view = dynamic_cast<ModelView*>(child);
    if (!view || view == this)
        return false;
    if (!checkAttachment(this, "ModelView::addChild", child))
        return false;
    IModelView* former = view->mParent;
    if (!view->_setParent(this))
        return false;
    if (former && former != this)
        former->getChildren().erase(child->getName());
    mChildren[child->getName()] = child;
    return true;
}

bool ModelView::removeChild(std::uint16_t index)
{
    IModelView* child = getChild(index);
    return child && removeChild(child->getName());
}

bool ModelView::removeChild(const TOgreName& name)
{
    auto it = mChildren.find(name);
    if (it == mChildren.end())
        return false;
    ModelView* child = dynamic_cast<ModelView*>(it->second);
    mChildren.erase(it);
    if (child)
        child->_setParent(nullptr);
    return true;
}

bool ModelView::removeChild(IModelView* child)
{
    return child && removeChild(child->getName());
}

bool ModelView::removeAllChildren()
{
    ChildMap children;
    children.swap(mChildren);
    for (auto& entry : children)
        if (ModelView* child = dynamic_cast<ModelView*>(entry.second))
            child->_setParent(nullptr);
    return true;
}

IModelView* ModelView::getChild(std::uint16_t index) const
{
    if (index >= mChildren.size())
        return nullptr;
    auto it = mChildren.begin();
    std::advance(it, index);
    return it->second;
}

IModelView* ModelView::getChild(const TOgreName& name) const
{
    auto it = mChildren.find(name);
    return it == mChildren.end() ? nullptr : it->second;
}

bool ModelView::setParent(IModelView* parent)
{
    if (parent == mParent)
        return true;
    IModelView* old = mParent;
    if (!_setParent(parent))
        return false;
    if (old)
        old->getChildren().erase(getName());
    if (parent)
        parent->getChildren()[getName()] = this;
    return true;
}

bool ModelView::removeFromParent()
{
    return mParent && mParent->removeChild(static_cast<IModelView*>(this));
}
} // namespace Ogre
