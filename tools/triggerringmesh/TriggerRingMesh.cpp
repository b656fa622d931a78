// Writes "TriggerRing.mesh": a flat yellow band between radius 0.95 and 1 about the
// origin in the XZ plane, seen from above and below, in vertex colours on the material
// "Core/BoneAxis" (unlit, drawn over the scene), in the v1.40 mesh format. A trigger scales
// it by its radius.
//   korv-triggerringmesh OUTPUT
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>

#include <cstdio>
#include <memory>

namespace
{
void addBand(Ogre::ManualObject& ring)
{
    const int segments = 64;
    const float inner = 0.95f;
    const Ogre::ColourValue yellow(1.0f, 0.85f, 0.1f);
    for (int i = 0; i <= segments; ++i)
    {
        const float angle = Ogre::Math::TWO_PI * static_cast<float>(i) / segments;
        const float c = Ogre::Math::Cos(angle);
        const float s = Ogre::Math::Sin(angle);
        ring.position(c, 0.0f, s);
        ring.colour(yellow);
        ring.position(c * inner, 0.0f, s * inner);
        ring.colour(yellow);
    }
    for (int i = 0; i < segments; ++i)
    {
        const Ogre::uint32 outer0 = 2 * i, inner0 = 2 * i + 1, outer1 = 2 * i + 2, inner1 = 2 * i + 3;
        // Both windings: the band shows from above and from below.
        ring.quad(outer0, inner0, inner1, outer1);
        ring.quad(outer0, outer1, inner1, inner0);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: korv-triggerringmesh OUTPUT\n");
        return 2;
    }
    std::unique_ptr<Ogre::LogManager> logs(new Ogre::LogManager);
    logs->createLog("triggerringmesh.log", true, false, true);
    int result = 0;
    {
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        try
        {
            Ogre::MaterialManager::getSingleton().initialise();
            Ogre::ManualObject ring("ring");
            ring.begin("Core/BoneAxis", Ogre::RenderOperation::OT_TRIANGLE_LIST);
            addBand(ring);
            ring.end();
            Ogre::MeshPtr mesh = ring.convertToMesh("TriggerRing.mesh");
            Ogre::MeshSerializer().exportMesh(mesh.get(), argv[1], Ogre::MESH_VERSION_1_4);
            // The mesh's buffers go before their manager does.
            mesh.reset();
            Ogre::MeshManager::getSingleton().removeAll();
        }
        catch (const Ogre::Exception& e)
        {
            std::fprintf(stderr, "korv-triggerringmesh: %s\n", e.getFullDescription().c_str());
            result = 1;
        }
    }
    return result;
}
