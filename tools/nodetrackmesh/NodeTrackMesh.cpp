// Writes "NodeTrack.mesh" and "NodeTrack.skeleton": the carrier that bone trackers play
// to carry an object along a path, and the stand-in for a model that cannot be loaded.
// The skeleton has a root bone "Root" and the carry bone "AttachPoint" one unit above
// it; its clips move the carry bone:
//   "Fly"    2 s: an arc 4 units forward (+X), 2 units high at its middle;
//   "Circle" 2 s: once round a circle of radius 1 about the root, counter-clockwise
//                 seen from above.
// The mesh is a hair-thin triangle on the root bone, so the carrier draws almost
// nothing yet is queued (and animated) whenever it is in view.
//   korv-nodetrackmesh OUTPUT_FOLDER
#include <OgreAnimation.h>
#include <OgreBone.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreKeyFrame.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>
#include <OgreSubMesh.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
void addKey(Ogre::NodeAnimationTrack* track, float time, const Ogre::Vector3& offset)
{
    track->createNodeKeyFrame(time)->setTranslate(offset);
}

Ogre::SkeletonPtr buildSkeleton()
{
    Ogre::SkeletonPtr skeleton =
        Ogre::SkeletonManager::getSingleton().create("NodeTrack.skeleton", "General", true);
    Ogre::Bone* root = skeleton->createBone("Root", 0);
    Ogre::Bone* carry = skeleton->createBone("AttachPoint", 1);
    root->addChild(carry);
    carry->setPosition(0, 1, 0);
    skeleton->setBindingPose();

    Ogre::Animation* fly = skeleton->createAnimation("Fly", 2.0f);
    Ogre::NodeAnimationTrack* flyTrack = fly->createNodeTrack(1, carry);
    addKey(flyTrack, 0.0f, Ogre::Vector3(0, 0, 0));
    addKey(flyTrack, 0.5f, Ogre::Vector3(1, 1.5f, 0));
    addKey(flyTrack, 1.0f, Ogre::Vector3(2, 2, 0));
    addKey(flyTrack, 1.5f, Ogre::Vector3(3, 1.5f, 0));
    addKey(flyTrack, 2.0f, Ogre::Vector3(4, 0, 0));

    Ogre::Animation* circle = skeleton->createAnimation("Circle", 2.0f);
    Ogre::NodeAnimationTrack* circleTrack = circle->createNodeTrack(1, carry);
    for (int i = 0; i <= 8; ++i)
    {
        const float angle = Ogre::Math::TWO_PI * static_cast<float>(i) / 8.0f;
        addKey(circleTrack, 0.25f * static_cast<float>(i),
               Ogre::Vector3(std::cos(angle), 0, -std::sin(angle)));
    }
    return skeleton;
}

Ogre::MeshPtr buildMesh()
{
    Ogre::ManualObject builder("NodeTrack");
    builder.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    const float size = 0.001f;
    builder.position(0, 0, 0);
    builder.normal(0, 0, 1);
    builder.position(size, 0, 0);
    builder.normal(0, 0, 1);
    builder.position(0, size, 0);
    builder.normal(0, 0, 1);
    builder.triangle(0, 1, 2);
    builder.end();
    Ogre::MeshPtr mesh = builder.convertToMesh("NodeTrack.mesh");
    mesh->nameSubMesh("NodeTrack", 0);
    mesh->setSkeletonName("NodeTrack.skeleton");
    for (Ogre::SubMesh* sub : mesh->getSubMeshes())
        for (unsigned v = 0; v < sub->vertexData->vertexCount; ++v)
            sub->addBoneAssignment(Ogre::VertexBoneAssignment{v, 0, 1.0f});
    mesh->_compileBoneAssignments();
    return mesh;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: korv-nodetrackmesh OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    std::unique_ptr<Ogre::LogManager> logs(new Ogre::LogManager);
    logs->createLog("nodetrackmesh.log", true, false, true);
    int result = 0;
    {
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        try
        {
            Ogre::MaterialManager::getSingleton().initialise();
            Ogre::SkeletonPtr skeleton = buildSkeleton();
            Ogre::SkeletonSerializer().exportSkeleton(skeleton.get(), folder + "NodeTrack.skeleton");
            Ogre::MeshPtr mesh = buildMesh();
            Ogre::MeshSerializer().exportMesh(mesh.get(), folder + "NodeTrack.mesh", Ogre::MESH_VERSION_1_4);
            // The buffers go before their manager does.
            mesh.reset();
            skeleton.reset();
            Ogre::MeshManager::getSingleton().removeAll();
            Ogre::SkeletonManager::getSingleton().removeAll();
        }
        catch (const Ogre::Exception& e)
        {
            std::fprintf(stderr, "korv-nodetrackmesh: %s\n", e.getFullDescription().c_str());
            result = 1;
        }
    }
    return result;
}
