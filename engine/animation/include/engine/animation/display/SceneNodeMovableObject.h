#pragma once
#include <OgreAxisAlignedBox.h>
#include <OgreMovableObject.h>
#include <OgreSphere.h>

namespace Ogre
{
class SceneNode;

// Stands in the scene graph for a separate scene-node subtree: attached to a node it
// makes the subtree follow that node, reports the subtree's bounds as its own and
// passes camera notification and queue filling on to everything attached in it.
class SceneNodeMovableObject : public MovableObject
{
public:
    static const String TYPE_NAME; // "SceneNodeMovableObject"

    explicit SceneNodeMovableObject(const String& name);
    ~SceneNodeMovableObject() override;

    // Not owned; the subtree stays outside the scene graph.
    void setAttachSceneNode(SceneNode* node);
    SceneNode* getAttachSceneNode() const { return mSceneNode; }

    const String& getMovableType() const override { return TYPE_NAME; }
    void _notifyAttached(Node* parent, bool isTagPoint = false) override;
    void _notifyMoved() override;
    void _notifyCurrentCamera(Camera* camera) override;
    const AxisAlignedBox& getBoundingBox() const override;
    Real getBoundingRadius() const override;
    const AxisAlignedBox& getWorldBoundingBox(bool derive = false) const override;
    const Sphere& getWorldBoundingSphere(bool derive = false) const override;
    void _updateRenderQueue(RenderQueue* queue) override;
    void visitRenderables(Renderable::Visitor* visitor, bool debugRenderables = false) override;

private:
    void followParent();
    void updateBounds() const;

    SceneNode* mSceneNode = nullptr;
    mutable AxisAlignedBox mLocalBox;
    mutable AxisAlignedBox mWorldBox;
    mutable Sphere mWorldSphere;
};

// OGRE's factory of the proxy, under its type name.
class SceneNodeMovableObjectFactory : public MovableObjectFactory
{
public:
    const String& getType() const override { return SceneNodeMovableObject::TYPE_NAME; }
    void destroyInstance(MovableObject* object) override { delete object; }

protected:
    MovableObject* createInstanceImpl(const String& name, const NameValuePairList* params) override;
};
} // namespace Ogre
