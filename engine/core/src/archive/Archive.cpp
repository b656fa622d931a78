#include "engine/core/archive/Archive.h"

#include "engine/core/exception/EngineException.h"

namespace Ogre
{
namespace Ext
{
Archive::Archive(const std::string& name, const std::string& type)
    : Ogre::Archive(name, type)
    , OgreObject(TOgreName(name))
    , mTypeName(type)
{
}

Archive::~Archive() = default;

void Archive::visit(Visitor& visitor) const
{
    const FileInfoListPtr files = listFileInfo(true, false);
    for (const Ogre::FileInfo& file : *files)
    {
        FileInfo info;
        info.archive = this;
        info.filename = TOgreName(file.filename);
        info.path = TOgreName(file.path);
        info.basename = TOgreName(file.basename);
        info.compressedSize = static_cast<std::uint32_t>(file.compressedSize);
        info.uncompressedSize = static_cast<std::uint32_t>(file.uncompressedSize);
        if (!visitor.visit(info))
            break;
    }
}

Ogre::DataStreamPtr Archive::open(const String& filename, bool readOnly) const
{
    return open(TOgreName(filename), readOnly);
}

bool Archive::exists(const String& filename) const
{
    const TOgreName name = lookupName(filename);
    return !name.isNone() && exists(name);
}

Ogre::DataStreamPtr Archive::create(const String&)
{
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                  "This archive does not support creation of files.", "Archive::create");
}

void Archive::remove(const String&)
{
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                  "This archive does not support removal of files.", "Archive::remove");
}

TOgreName Archive::lookupName(const String& text)
{
    return TOgreName(text.c_str(), text.size(), TOgreName::NO_NUMBER, FNAME_Find, true);
}
} // namespace Ext
} // namespace Ogre
