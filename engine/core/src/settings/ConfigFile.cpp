#include "engine/core/settings/ConfigFile.h"

#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/stream/FileHandleDataStream.h"
#include "engine/core/string/StringUtil.h"

#include <cstdio>

namespace Ogre
{
namespace Ext
{
void ConfigFile::load(const std::string& fileName, const std::string& separators, bool trimWhitespace)
{
    const std::string path = StringUtil::toLongPath(fileName);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        ENGINE_EXCEPT(FileNotFoundException, ENGINE_ERR_FILE_NOT_FOUND, "'" + fileName + "' file not found!",
                      "ConfigFile::load");
    // The stream closes the file when the load is done with it.
    Ogre::DataStreamPtr stream(new FileHandleDataStream(TOgreName(fileName), file));
    load(stream, separators, trimWhitespace);
}

void ConfigFile::load(const std::string& fileName, const std::string&, const std::string& separators,
                      bool trimWhitespace)
{
    BaseResourceGroupManager* manager = BaseResourceGroupManager::getSingletonPtr();
    if (!manager)
        ENGINE_EXCEPT(InvalidStateException, ENGINE_ERR_INVALID_STATE,
                      "No resource group manager to open '" + fileName + "'", "ConfigFile::load");
    load(manager->openResource(fileName), separators, trimWhitespace);
}

void ConfigFile::load(const Ogre::DataStreamPtr& stream, const std::string& separators, bool trimWhitespace)
{
    Ogre::ConfigFile::load(stream, separators, trimWhitespace);
}

ConfigFile::SettingsIterator ConfigFile::getSettingsIterator(const std::string& section)
{
    const auto found = mSettings.find(section);
    if (found == mSettings.end())
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND, "Cannot find section " + section,
                      "ConfigFile::getSettingsIterator");
    return SettingsIterator(found->second.begin(), found->second.end());
}
} // namespace Ext
} // namespace Ogre
