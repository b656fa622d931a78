// The scene-object tree reader against arbitrary bytes, as an object-graph stream of the
// test classes, as given and with the chunk checksums made valid. Whatever loads is saved, read back and saved again: the two saves must be
// equal, and every tree must be a tree (each object below at most one parent, no cycle).
#include "../../core/fuzz/ChunkChecksums.h"
#include "../tests/SceneObjectTestSupport.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/Stream.h"

#include <OgreDataStream.h>
#include <OgreException.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestLeaf, "TestLeaf", &Ogre::EObject::msClassInfo);
OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestGroup, "TestGroup", &SceneObjectTest::TestLeaf::msClassInfo);

namespace
{
std::vector<std::uint8_t> saveTree(Ogre::EObject* root)
{
    auto* memory = new Ogre::DynamicMemoryDataStream(256);
    Ogre::DataStreamPtr out(memory);
    {
        Ogre::Stream stream(out);
        root->addToStream(stream, 1);
        stream.saveSharedObjects();
        stream.saveObjects();
    }
    std::vector<std::uint8_t> bytes(memory->size());
    out->seek(0);
    out->read(bytes.data(), bytes.size());
    return bytes;
}

// Loads a graph; the objects read, or none when the stream is refused.
std::vector<Ogre::EObject*> loadGraph(const std::uint8_t* data, std::size_t size, Ogre::EObject*& root)
{
    std::vector<Ogre::EObject*> objects;
    Ogre::DataStreamPtr in(new Ogre::MemoryDataStream(const_cast<std::uint8_t*>(data), size, false, true));
    Ogre::Stream stream(in);
    stream.setAllowedClass(Ogre::EObject::getStaticClassInfo());
    try
    {
        if (!stream.loadAll())
        {
            stream.destroyLoadedObjects();
            return objects;
        }
    }
    catch (const Ogre::Exception&)
    {
        stream.destroyLoadedObjects();
        return objects;
    }
    std::set<Ogre::OgreObject*> seen;
    for (const Ogre::ObjectBag& entry : stream.getBag())
        if (entry.object && seen.insert(entry.object).second)
            objects.push_back(Ogre::EObject::castFrom(entry.object));
    root = Ogre::EObject::castFrom(stream.getRootObject());
    return objects;
}

void checkTree(Ogre::EObject* root, std::size_t limit)
{
    struct Count : Ogre::EObject::Visitor
    {
        std::size_t visited = 0;
        std::size_t limit = 0;
        bool visit(Ogre::EObject*, int) override { return ++visited <= limit; }
    } count;
    count.limit = limit;
    if (!root->accept(&count))
        std::abort(); // more visits than objects: a cycle or a shared child
}

void readGraph(const std::uint8_t* data, std::size_t size)
{
    Ogre::EObject* root = nullptr;
    std::vector<Ogre::EObject*> objects = loadGraph(data, size, root);
    if (root)
    {
        checkTree(root, objects.size());
        const std::vector<std::uint8_t> first = saveTree(root);
        Ogre::EObject* again = nullptr;
        std::vector<Ogre::EObject*> copies = loadGraph(first.data(), first.size(), again);
        if (!again || saveTree(again) != first)
            std::abort();
        for (Ogre::EObject* object : copies)
            delete object;
    }
    for (Ogre::EObject* object : objects)
        delete object;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SceneObjectTest::TestFactories factories;
    readGraph(data, size);
    const std::vector<std::uint8_t> fixed =
        EngineFuzz::withValidChecksums(data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS});
    readGraph(fixed.data(), fixed.size());
    return 0;
}
