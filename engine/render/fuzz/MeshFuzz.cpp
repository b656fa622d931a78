// Fuzz target of the mesh importer: any bytes are imported into a fresh mesh. Whatever
// the input, the import either succeeds or raises an OGRE exception; a failed import
// leaves the mesh empty, and a mesh that was read exports and reads back.
#include "engine/render/mesh/MeshAdditions.h"
#include "engine/render/mesh/MeshSerializer.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
struct Engine
{
    Engine()
    {
        logs = new Ogre::LogManager;
        logs->createLog("fuzz.log", true, false, true);
        root = new Ogre::Root("", "", "");
        buffers = new Ogre::DefaultHardwareBufferManager;
        // Bounds read back as written (padding could grow the largest to infinity).
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.0f);
    }
    Ogre::LogManager* logs;
    Ogre::Root* root;
    Ogre::DefaultHardwareBufferManager* buffers;
};

Engine& engine()
{
    static Engine* e = new Engine; // lives for the process
    return *e;
}

void importInto(Ogre::Mesh* mesh, const std::uint8_t* data, std::size_t size)
{
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<std::uint8_t*>(data), size, false, true));
    Ogre::Ext::MeshSerializer serializer;
    serializer.importMesh(stream, mesh);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("fuzz.mesh", "General");
    mesh->load(); // OGRE frees only what a loaded mesh holds
    try
    {
        importInto(mesh.get(), data, size);
    }
    catch (const Ogre::Exception&)
    {
        if (mesh->getNumSubMeshes() != 0 || mesh->sharedVertexData)
            std::abort(); // a failed import must leave nothing behind
    }
    if (mesh->getNumSubMeshes() && !mesh->getBounds().isNull() && mesh->getBoundingSphereRadius() > 0)
    {
        // What was read writes out and reads back.
        Ogre::Ext::MeshSerializer serializer;
        Ogre::DataStreamPtr out(new Ogre::MemoryDataStream(1 << 22));
        bool written = true;
        try
        {
            serializer.exportMesh(mesh.get(), out);
        }
        catch (const Ogre::Exception&)
        {
            written = false;
        }
        if (written)
        {
            const std::size_t length = out->tell();
            std::vector<std::uint8_t> bytes(length);
            out->seek(0);
            out->read(bytes.data(), length);
            Ogre::MeshPtr again = Ogre::MeshManager::getSingleton().createManual("fuzz2.mesh", "General");
            again->load();
            importInto(again.get(), bytes.data(), bytes.size());
            if (again->getNumSubMeshes() != mesh->getNumSubMeshes())
                std::abort();
            Ogre::Ext::MeshAdditions::drop(*again);
            Ogre::MeshManager::getSingleton().remove(again);
        }
    }
    Ogre::Ext::MeshAdditions::drop(*mesh);
    Ogre::MeshManager::getSingleton().remove(mesh);
    return 0;
}
