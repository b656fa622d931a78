#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgreScriptLoader.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
// The lists of files each resource needs, read from the ".rfm" files of a resource
// location before any other script: for every resource type and name, the base names of
// the files it uses. Several files merge; a resource named twice gets the union.
class ResourceFileManager : public ScriptLoader
{
public:
    using FileSet = std::set<TOgreName>;
    using PrefixList = std::vector<std::string>;

    struct ResourceFiles
    {
        TOgreName name;
        FileSet files;
    };
    using ResourceTable = std::map<TOgreName, ResourceFiles>;
    using TypeTable = std::map<TOgreName, ResourceTable>;

    static constexpr std::uint16_t FILE_VERSION = 1;

    // Becomes the one instance and registers as a script loader when OGRE's resource
    // group manager exists.
    ResourceFileManager();
    ~ResourceFileManager() override;
    ResourceFileManager(const ResourceFileManager&) = delete;
    ResourceFileManager& operator=(const ResourceFileManager&) = delete;

    // The instance; raises InvalidStateException when there is none.
    static ResourceFileManager& getSingleton();
    static ResourceFileManager* getSingletonPtr();

    const StringVector& getScriptPatterns() const override;
    // Reads one ".rfm" file. A damaged file is logged; what it listed before the damage
    // stays.
    void parseScript(DataStreamPtr& stream, const String& groupName) override;
    // Before every other script kind.
    Real getLoadingOrder() const override { return 0.0f; }

    // A copy of the files recorded for the resource; empty when none are.
    FileSet getResourceFiles(const TOgreName& type, const TOgreName& name) const;
    void setResourceFiles(const TOgreName& type, const TOgreName& name, const FileSet& files);
    // Writes the whole table; with prefixes (lower case, '/' separated) only resources
    // whose names start with one of them, in any case and with either slash.
    void saveResourceFiles(const DataStreamPtr& stream, const PrefixList* prefixes = nullptr) const;

private:
    static bool passes(const TOgreName& name, const PrefixList* prefixes);

    mutable std::recursive_mutex mLock;
    TypeTable mTable;
    bool mRegistered = false;
};
} // namespace Ogre
