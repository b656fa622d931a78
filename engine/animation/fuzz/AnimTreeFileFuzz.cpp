// The ".animtree" reader against arbitrary bytes, as given and with the chunk checksums
// made valid. Every tree it registers must copy (save and read back) to a tree of the
// same node names, input links and root.
#include "../../core/fuzz/ChunkChecksums.h"
#include "engine/animation/plugin/AnimNodeSystemPlugin.h"
#include "engine/animation/plugin/AnimationRootRegistration.h"
#include "engine/animation/resource/AnimTreeResource.h"
#include "engine/animation/resource/AnimTreeResourceManager.h"
#include "engine/animation/tree/AnimNode.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/property/PropertySystem.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Set up once and kept (never destroyed) for the life of the process.
struct Setup
{
    Setup()
    {
        logs = new Ogre::LogManager;
        logs->createLog("fuzz.log", true, false, true);
        root = new Ogre::Root("", "", "");
        properties = new Ogre::PropertySystem;
        Ogre::Ext::startAnimationRootRegistration();
        plugin = new Ogre::AnimNodeSystemPlugin;
        plugin->initialise();
    }
    Ogre::LogManager* logs;
    Ogre::Root* root;
    Ogre::PropertySystem* properties;
    Ogre::AnimNodeSystemPlugin* plugin;
};

std::string shape(const Ogre::AnimTreeResource& tree)
{
    std::string text;
    for (const Ogre::AnimNode* node : tree.getNodes())
    {
        text += node->getName().toString() + "(";
        for (const Ogre::AnimNode* input : node->getInputs())
            text += std::to_string(tree.indexOfNode(input)) + ",";
        text += ")";
    }
    return text + "root" + std::to_string(tree.indexOfNode(tree.getRoot()));
}

void readOnce(const std::uint8_t* data, std::size_t size)
{
    Ogre::AnimTreeResourceManager& manager = *Ogre::AnimTreeResourceManager::getSingletonPtr();
    manager.parseTreeFile(std::string(reinterpret_cast<const char*>(data), size), Ogre::TOgreName("fuzz.animtree"));
    std::vector<Ogre::TOgreName> names;
    for (std::size_t handle = 0; handle < 1024 && names.size() < manager.getResourceCount(); ++handle)
    {
        Ogre::ResourcePtr resource = manager.getByHandle(handle);
        if (!resource)
            continue;
        auto* tree = static_cast<Ogre::AnimTreeResource*>(resource.get());
        names.push_back(tree->OgreObject::getName());
        Ogre::AnimTreeResourcePtr copy = tree->clone();
        if (!copy || shape(*copy) != shape(*tree))
            std::abort();
    }
    manager.removeAll();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    readOnce(data, size);
    const std::vector<std::uint8_t> repaired = EngineFuzz::withValidChecksums(
        data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS, Ogre::ChunkId::PPTR, Ogre::ChunkId::PPTP,
                     Ogre::makeIdentifier("IIID"), Ogre::makeIdentifier("BPIF")});
    readOnce(repaired.data(), repaired.size());
    return 0;
}
