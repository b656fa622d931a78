#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreScriptLoader.h>

#include <map>
#include <memory>
#include <mutex>

namespace Ogre
{
namespace Ext
{
class DDSLinkTextureLoader;
class ResourceManagerHelper;

// Reads the ".ddsinfo" files of a resource location and declares one texture per DDS
// link in OGRE's texture manager (through its engine helper): manual, kept registered,
// sized and formatted as the link says, loaded later by the loader that owns the link.
// A name declared already keeps its texture and the new link is dropped with the
// warning "纹理重名：".
class DDSLinkScriptLoader : public ScriptLoader
{
public:
    // The helper must outlive this loader. Registers with OGRE's resource group manager.
    explicit DDSLinkScriptLoader(ResourceManagerHelper& textures);
    // Unregisters and removes the textures it declared, whose loaders go with it.
    ~DDSLinkScriptLoader() override;

    const StringVector& getScriptPatterns() const override;
    // Only names whose extension is exactly "ddsinfo"; a file that cannot be read (or
    // holds a link of an unknown version) declares nothing and is logged.
    void parseScript(Ogre::DataStreamPtr& stream, const String& groupName) override;
    // With the textures.
    Real getLoadingOrder() const override;

    // The loader of a declared texture; null when none.
    DDSLinkTextureLoader* getLoader(const TOgreName& textureName) const;

private:
    ResourceManagerHelper& mTextures;
    mutable std::mutex mLock;
    std::map<TOgreName, std::unique_ptr<DDSLinkTextureLoader>> mLoaders;
};
} // namespace Ext
} // namespace Ogre
