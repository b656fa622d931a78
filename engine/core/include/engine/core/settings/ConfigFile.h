#pragma once
#include <OgreConfigFile.h>

#include <string>

namespace Ogre
{
namespace Ext
{
// The engine's settings files: OGRE's ConfigFile in its parsing and lookups. File names
// are normalised ('\' separators, paths relative to the current folder) before the
// file is opened, and resource-group files come from the engine's resource index.
class ConfigFile : public Ogre::ConfigFile
{
public:
    // A file on disk. A file that does not open raises FileNotFoundException with the
    // name as given and leaves the settings as they were.
    void load(const std::string& fileName, const std::string& separators = "\t:=", bool trimWhitespace = true);
    // A file opened through the base resource group manager (the engine has no groups,
    // so the group is not used).
    void load(const std::string& fileName, const std::string& resourceGroup, const std::string& separators,
              bool trimWhitespace);
    // Clears all settings and reads the stream.
    void load(const Ogre::DataStreamPtr& stream, const std::string& separators = "\t:=", bool trimWhitespace = true);

    // The key-value pairs of a section; ItemIdentityException "Cannot find section "
    // when the section does not exist.
    SettingsIterator getSettingsIterator(const std::string& section = "");
};
} // namespace Ext
} // namespace Ogre
