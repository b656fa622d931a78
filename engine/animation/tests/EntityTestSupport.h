#pragma once
// Meshes and entities for tests without a render system: OGRE's default buffer manager,
// a skeleton resource with the test bones and clips, and small meshes with named parts.
#include "AnimationTestSupport.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSkeletonManager.h>
#include <OgreSubMesh.h>

#include <string>
#include <vector>

namespace AnimTest
{
// OGRE's default buffers and materials, once a program, where no render system gives
// its own.
inline void ensureMeshSupport()
{
    static Ogre::DefaultHardwareBufferManager* buffers = [] {
        if (Ogre::HardwareBufferManager::getSingletonPtr())
            return static_cast<Ogre::DefaultHardwareBufferManager*>(nullptr);
        auto* made = new Ogre::DefaultHardwareBufferManager;
        Ogre::MaterialManager::getSingleton().initialise();
        return made;
    }();
    (void)buffers;
}

// Builds the bones and clips of TestSkeleton into a skeleton resource.
struct TestSkeletonLoader : Ogre::ManualResourceLoader
{
    void loadResource(Ogre::Resource* resource) override
    {
        auto* skeleton = static_cast<Ogre::Skeleton*>(resource);
        const char* names[] = {"Root", "Spine", "Spine1", "Spine2", "Arm1", "Arm1Twist"};
        const int parents[] = {-1, 0, 1, 2, 3, 4};
        const Ogre::Vector3 offsets[] = {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}};
        for (unsigned short i = 0; i < 6; ++i)
        {
            Ogre::Bone* bone = skeleton->createBone(names[i], i);
            if (parents[i] >= 0)
                skeleton->getBone(static_cast<unsigned short>(parents[i]))->addChild(bone);
            bone->setPosition(offsets[i]);
        }
        skeleton->setBindingPose();
        skeleton->createAnimation("Idle", 4.0f)->createNodeTrack(0)->createNodeKeyFrame(0.0f);
        Ogre::Animation* run = skeleton->createAnimation("Run", 4.0f);
        Ogre::NodeAnimationTrack* spine = run->createNodeTrack(1);
        spine->createNodeKeyFrame(0.0f);
        spine->createNodeKeyFrame(2.0f)->setTranslate(Ogre::Vector3(0, 2, 0));
        spine->createNodeKeyFrame(4.0f);
    }
};

// The skeleton resource "test.skeleton" (made once).
inline void ensureTestSkeleton()
{
    static TestSkeletonLoader loader;
    Ogre::SkeletonManager& skeletons = Ogre::SkeletonManager::getSingleton();
    if (!skeletons.getResourceByName("test.skeleton", "General"))
        skeletons.create("test.skeleton", "General", true, &loader);
}

// A mesh of one triangle per named part, each on its own material, optionally skinned
// by the test skeleton.
inline Ogre::MeshPtr makePartsMesh(const std::string& name, const std::vector<std::string>& parts,
                                   bool withSkeleton, const std::string& material = "BaseWhite")
{
    ensureMeshSupport();
    if (Ogre::MeshPtr known = Ogre::MeshManager::getSingleton().getByName(name, "General"))
        return known;
    Ogre::ManualObject builder(name + "_builder");
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        builder.begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        builder.position(0, 0, 0);
        builder.textureCoord(0, 0);
        builder.position(1, 0, 0);
        builder.textureCoord(1, 0);
        builder.position(0, 1, 0);
        builder.textureCoord(0, 1);
        builder.triangle(0, 1, 2); // indexed, as OGRE's edge lists expect
        builder.end();
    }
    Ogre::MeshPtr mesh = builder.convertToMesh(name, "General");
    for (std::size_t i = 0; i < parts.size(); ++i)
        mesh->nameSubMesh(parts[i], static_cast<Ogre::ushort>(i));
    if (withSkeleton)
    {
        ensureTestSkeleton();
        mesh->setSkeletonName("test.skeleton");
        // Every vertex follows "Spine".
        for (Ogre::SubMesh* sub : mesh->getSubMeshes())
            for (std::size_t v = 0; v < sub->vertexData->vertexCount; ++v)
                sub->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(v), 1, 1.0f});
        mesh->_compileBoneAssignments();
    }
    return mesh;
}
} // namespace AnimTest
