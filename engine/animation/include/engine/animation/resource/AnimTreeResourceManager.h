#pragma once
#include "engine/render/resource/ResourceManager.h"

#include <memory>

namespace Ogre
{
class AnimTreeResource;
class ObjectFactory;

// The one manager of animation-tree resources: reads ".animtree" object streams and
// registers every tree in them under its own name with the file as origin. Only
// registered trees are found: nothing loads on demand.
class AnimTreeResourceManager : public Ext::ResourceManager
{
public:
    AnimTreeResourceManager();
    ~AnimTreeResourceManager() override;

    static AnimTreeResourceManager* getSingletonPtr() { return msSingleton; }

    const StringVector& getScriptPatterns() const override { return mScriptPatterns; }
    Real getLoadingOrder() const override { return mLoadOrder; }
    void parseScript(DataStreamPtr& stream, const String& groupName) override;
    // Reads one tree file from its bytes; the number of trees registered.
    std::size_t parseTreeFile(const std::string& bytes, const TOgreName& origin);

    // Empty when no tree has that name.
    std::shared_ptr<AnimTreeResource> getTree(const TOgreName& name);

protected:
    Ext::Resource* createImpl(const TOgreName& name, ResourceHandle handle, bool isManual,
                              ManualResourceLoader* loader, const NameValuePairList* params) override;

private:
    std::unique_ptr<ObjectFactory> mFactory;
    static AnimTreeResourceManager* msSingleton;
};
} // namespace Ogre
