#pragma once
// Characters for attachment tests: model views with instance controllers whose models
// load when the test says so, skinned meshes with named bones, and the bundled
// "NodeTrack.mesh".
#include "../modelview/ModelViewTestSupport.h"

#include "engine/display/modelview/ModelViewInstanceController.h"
#include "engine/sceneobjects/IEObject.h"
#ifdef KORV_CLIENT_DATA_DIR
#include "KorvTestPath.h"
#endif

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AttachTest
{
using Ogre::Vector3;

struct ModelObject : Ogre::IEObject
{
    void addListener(Listener* l) override { listener = l; }
    void removeListener(Listener* l) override
    {
        if (listener == l)
            listener = nullptr;
    }
    Ogre::Entity* getEntity() const override { return entity; }
    void addChild(IEObject*) override {}
    void removeChild(IEObject*) override {}
    IEObject* getParent() const override { return nullptr; }
    IEObject* getRoot() override { return this; }
    std::uint32_t getStateBits() const override { return 0; }
    bool isQueued() const override { return false; }
    Vector3 getPosition() const override { return Vector3::ZERO; }
    Vector3 getAngles() const override { return angles; }
    Vector3 getScale() const override { return Vector3::UNIT_SCALE; }
    // The load finished (again).
    void complete()
    {
        if (listener)
            listener->onProcessResponse(this);
    }
    Listener* listener = nullptr;
    Ogre::Entity* entity = nullptr;
    Vector3 angles = Vector3::ZERO; // the stored placement, degrees
};

struct Loader : Ogre::IEObjectLoader
{
    Ogre::IEObject* createEntityObject(const std::string& name) override
    {
        auto it = objects.find(name);
        return it == objects.end() ? nullptr : it->second;
    }
    void queueLoad(Ogre::IEObject*, int) override {}
    void loadNow(Ogre::IEObject*) override {}
    void release(Ogre::IEObject*, int) override {}
    std::map<std::string, Ogre::IEObject*> objects;
};

// A skeleton of a root bone and children at the given offsets from it.
struct BonesLoader : Ogre::ManualResourceLoader
{
    std::vector<std::pair<std::string, Vector3>> children;
    void loadResource(Ogre::Resource* resource) override
    {
        auto* skeleton = static_cast<Ogre::Skeleton*>(resource);
        Ogre::Bone* root = skeleton->createBone("Root", 0);
        unsigned short handle = 1;
        for (const auto& child : children)
        {
            Ogre::Bone* bone = skeleton->createBone(child.first, handle++);
            root->addChild(bone);
            bone->setPosition(child.second);
        }
        skeleton->setBindingPose();
    }
};

// A one-triangle mesh on the root bone of a skeleton with the given child bones.
inline Ogre::MeshPtr skinnedMesh(const std::string& name,
                                 const std::vector<std::pair<std::string, Vector3>>& bones)
{
    static std::map<std::string, std::unique_ptr<BonesLoader>> loaders;
    if (Ogre::MeshPtr known = Ogre::MeshManager::getSingleton().getByName(name, "General"))
        return known;
    auto& loader = loaders[name];
    loader.reset(new BonesLoader);
    loader->children = bones;
    Ogre::SkeletonManager::getSingleton().create(name + ".skeleton", "General", true, loader.get());
    Ogre::ManualObject builder(name + "_builder");
    builder.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    builder.position(0, 0, 0);
    builder.position(1, 0, 0);
    builder.position(0, 1, 0);
    builder.triangle(0, 1, 2);
    builder.end();
    Ogre::MeshPtr mesh = builder.convertToMesh(name, "General");
    mesh->setSkeletonName(name + ".skeleton");
    for (Ogre::SubMesh* sub : mesh->getSubMeshes())
        for (unsigned v = 0; v < sub->vertexData->vertexCount; ++v)
            sub->addBoneAssignment(Ogre::VertexBoneAssignment{v, 0, 1.0f});
    mesh->_compileBoneAssignments();
    return mesh;
}

// One model view with its instance controller and the model object it loads.
struct Character
{
    Character(ModelViewTest::SceneOwner& owner, Loader& loader, const std::string& name, Ogre::Entity* model)
    {
        view = owner.createModelView(Ogre::TOgreName(name));
        controller = std::make_unique<Ogre::ModelViewInstanceController>(view);
        view->registerController(controller.get());
        object.entity = model;
        loader.objects[name] = &object;
        controller->load(name, true);
    }
    ~Character()
    {
        view->unregisterController(controller.get());
        controller.reset();
    }
    Ogre::ModelView* view = nullptr;
    std::unique_ptr<Ogre::ModelViewInstanceController> controller;
    ModelObject object;
};

#ifdef KORV_CLIENT_DATA_DIR
// The bundled data's core folder, where "NodeTrack.mesh" lives.
inline void addCoreResources()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::string folder = std::string(KORV_CLIENT_DATA_DIR) + "/media/core";
    if (!groups.resourceLocationExists(folder, "General"))
        groups.addResourceLocation(folder, "FileSystem", "General");
}
#endif
} // namespace AttachTest
