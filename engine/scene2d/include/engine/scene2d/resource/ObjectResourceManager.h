#pragma once
#include "engine/scene2d/resource/IObjectResourceManager.h"

#include <map>
#include <mutex>
#include <vector>

namespace Ogre
{
class ClassInfo;
class IObjectResource;
class ObjectFactory;
namespace Ext
{
class StreamSerialiser;
}

// Reads the object resources of the "*.orb" files when the resource groups are
// initialised, creates undeclared ones with their class defaults on demand, and owns
// the factories of the object resource classes and the frame records.
class ObjectResourceManager : public IObjectResourceManager
{
public:
    using ResourceList = std::vector<ResourcePtr>;

    static const std::uint32_t ORBF_CHUNK_ID; // "ORBF"
    static const std::uint16_t ORBF_VERSION = 5;

    ObjectResourceManager();
    ~ObjectResourceManager() override;

    void parseScript(DataStreamPtr& stream, const String& groupName) override;
    // Finds or creates (by the class the name begins with) in one locked step, then
    // loads in the foreground.
    ResourcePtr retrieve(const TOgreName& name) override;
    ResourcePtr load(const TOgreName& name, bool isManual = false, ManualResourceLoader* loader = nullptr,
                     const NameValuePairList* params = nullptr) override;
    ResourcePtr createManual(const TOgreName& name, const TOgreName& className) override;
    ResourceHandle getNextHandle();
    // Adds a resource made elsewhere; a name already held throws.
    void addResource(ResourcePtr resource);

    // The resources of one ".orb" stream, not yet added: one from the "ORBF" form, or
    // every object resource of an object-graph stream.
    ResourceList readObjectResourceFile(const DataStreamPtr& stream);

protected:
    Ext::Resource* createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                              ManualResourceLoader* loader, const NameValuePairList* params) override;

private:
    ResourceList readOrbfChunk(Ext::StreamSerialiser& serialiser, const String& baseName);
    ResourceList readObjectGraph(Ext::StreamSerialiser& serialiser);
    // The resource factory of a registered class; null when it has none (a class that
    // is not registered throws the registry's exception).
    static class IObjectResourceFactory* resourceFactoryOf(const TOgreName& className);

    std::mutex mManagerLock;
    std::map<const ClassInfo*, ObjectFactory*> mFactories;
};
} // namespace Ogre
