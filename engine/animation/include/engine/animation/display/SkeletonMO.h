#pragma once
#include <OgreAxisAlignedBox.h>
#include <OgreMovableObject.h>
#include <OgreResource.h>

#include <vector>

namespace Ogre
{
class Entity;
class SceneNode;
namespace Ext
{
class SkeletonInstance;
}

// Draws a skeleton for inspection: a small sphere at every joint, an axes model per bone
// and a pyramid from every bone to each of its children. The parts are entities on scene
// nodes of their own outside the scene graph, placed at every camera notification and
// queued with this object.
class SkeletonMO : public MovableObject, public ManualResourceLoader
{
public:
    static const String TYPE_NAME; // "SkeletonMO"

    struct ChildLink
    {
        const Bone* child = nullptr;
        Entity* entity = nullptr;
        SceneNode* node = nullptr;
    };
    struct BoneEntity
    {
        const Bone* bone = nullptr;
        Entity* ankle = nullptr;
        Entity* axis = nullptr;
        SceneNode* ankleNode = nullptr;
        SceneNode* axisNode = nullptr;
        std::vector<ChildLink> children;
    };

    explicit SkeletonMO(const String& name);
    ~SkeletonMO() override;

    // Destroys the parts and builds them again for the instance's bones (none for null).
    // The parts come from this object's scene manager.
    void setSkeleton(Ext::SkeletonInstance* instance);
    Ext::SkeletonInstance* getSkeleton() const { return mSkeleton; }
    const std::vector<BoneEntity>& getBoneEntities() const { return mBoneEntities; }

    void setDisplayAnkle(bool on) { mDisplayAnkle = on; }
    bool getDisplayAnkle() const { return mDisplayAnkle; }
    void setDisplayChild(bool on) { mDisplayChild = on; }
    bool getDisplayChild() const { return mDisplayChild; }
    void setDisplayAxis(bool on) { mDisplayAxis = on; }
    bool getDisplayAxis() const { return mDisplayAxis; }
    // Keeps the parts' size on screen whatever the camera distance.
    void setFixSize(bool on) { mFixSize = on; }
    bool getFixSize() const { return mFixSize; }
    const MaterialPtr& getAnkleMaterial() const { return mAnkleMaterial; }
    const MaterialPtr& getChildMaterial() const { return mChildMaterial; }

    const String& getMovableType() const override { return TYPE_NAME; }
    void _notifyCurrentCamera(Camera* camera) override;
    const AxisAlignedBox& getBoundingBox() const override { return mBox; }
    Real getBoundingRadius() const override;
    void _updateRenderQueue(RenderQueue* queue) override;
    void visitRenderables(Renderable::Visitor* visitor, bool debugRenderables = false) override;

    // Builds the joint sphere (radius 0.5, 5 rings, 5 segments) into a manual mesh.
    void loadResource(Resource* resource) override;

private:
    void destroyParts();
    void buildParts();
    static MeshPtr ankleMesh();
    static MeshPtr boneMesh(const MaterialPtr& material);

    Ext::SkeletonInstance* mSkeleton = nullptr;
    MaterialPtr mAnkleMaterial;
    MaterialPtr mChildMaterial;
    bool mDisplayAnkle = true;
    bool mDisplayChild = true;
    bool mDisplayAxis = true;
    bool mFixSize = true;
    std::vector<BoneEntity> mBoneEntities;
    AxisAlignedBox mBox;
};

// OGRE's factory of the skeleton display, under its type name.
class SkeletonMOFactory : public MovableObjectFactory
{
public:
    const String& getType() const override { return SkeletonMO::TYPE_NAME; }
    void destroyInstance(MovableObject* object) override { delete object; }

protected:
    MovableObject* createInstanceImpl(const String& name, const NameValuePairList* params) override;
};
} // namespace Ogre
