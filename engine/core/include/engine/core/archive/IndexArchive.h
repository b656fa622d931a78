#pragma once
#include <OgreArchive.h>

namespace Ogre
{
namespace Ext
{
// OGRE's view of the engine's resource index: an archive for OGRE's resource groups
// that lists the indexed base names and opens files through the base resource group
// manager, so OGRE's own loaders find what the engine finds. OGRE's groups are built
// strict (case-sensitive), so they find the names as the index spells them. Read-only.
class IndexArchive : public Ogre::Archive
{
public:
    IndexArchive(const String& name, const String& type);

    bool isCaseSensitive() const override { return false; }
    void load() override {}
    void unload() override {}
    // Null when the index does not hold the name.
    Ogre::DataStreamPtr open(const String& filename, bool readOnly = true) const override;
    StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
    StringVectorPtr find(const String& pattern, bool recursive = true, bool dirs = false) const override;
    FileInfoListPtr findFileInfo(const String& pattern, bool recursive = true, bool dirs = false) const override;
    bool exists(const String& filename) const override;
    time_t getModifiedTime(const String& filename) const override;
};
} // namespace Ext
} // namespace Ogre
