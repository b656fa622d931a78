// Writes "axes.mesh": three thin boxes of length 1 along +X (red), +Y (green) and +Z
// (blue) in vertex colours on the material "Core/BoneAxis", in the v1.40 mesh format that
// both OGRE and the engine's mesh reader take.
//   korv-axesmesh OUTPUT
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>

#include <cstdio>
#include <memory>

namespace
{
void addAxis(Ogre::ManualObject& axes, int axis, const Ogre::ColourValue& colour)
{
    const float half = 0.02f;
    Ogre::Vector3 low(-half, -half, -half);
    Ogre::Vector3 high(half, half, half);
    low[axis] = 0;
    high[axis] = 1;
    Ogre::Vector3 corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = Ogre::Vector3(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& face : faces)
        for (int corner : {face[0], face[1], face[2], face[0], face[2], face[3]})
        {
            axes.position(corners[corner]);
            axes.colour(colour);
        }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: korv-axesmesh OUTPUT\n");
        return 2;
    }
    std::unique_ptr<Ogre::LogManager> logs(new Ogre::LogManager);
    logs->createLog("axesmesh.log", true, false, true);
    int result = 0;
    {
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        try
        {
            Ogre::MaterialManager::getSingleton().initialise();
            Ogre::ManualObject axes("axes");
            axes.begin("Core/BoneAxis", Ogre::RenderOperation::OT_TRIANGLE_LIST);
            addAxis(axes, 0, Ogre::ColourValue::Red);
            addAxis(axes, 1, Ogre::ColourValue::Green);
            addAxis(axes, 2, Ogre::ColourValue::Blue);
            axes.end();
            Ogre::MeshPtr mesh = axes.convertToMesh("axes.mesh");
            Ogre::MeshSerializer().exportMesh(mesh.get(), argv[1], Ogre::MESH_VERSION_1_4);
            // The mesh's buffers go before their manager does.
            mesh.reset();
            Ogre::MeshManager::getSingleton().removeAll();
        }
        catch (const Ogre::Exception& e)
        {
            std::fprintf(stderr, "korv-axesmesh: %s\n", e.getFullDescription().c_str());
            result = 1;
        }
    }
    return result;
}
