#pragma once
// The queries both package archives answer the same way over their entries. An entry
// type has name, compressedSize, uncompressedSize and compressionType; entry(item)
// gives the entry of one item of the container.
#include "engine/core/archive/Archive.h"

#include <OgreStringVector.h>

#include <string>

namespace Ogre
{
namespace PackageQueries
{
// Every entry when pattern is null, else those whose name matches it (without regard
// to case).
template <class Container, class EntryOf>
StringVectorPtr names(const Container& items, EntryOf entry, const String* pattern)
{
    StringVectorPtr names(new StringVector);
    for (const auto& item : items)
    {
        std::string text = entry(item).name.toString();
        if (!pattern || Ogre::StringUtil::match(text, *pattern, false))
            names->push_back(std::move(text));
    }
    return names;
}

template <class Container, class EntryOf>
FileInfoListPtr fileInfos(const Container& items, EntryOf entry, const Ogre::Archive* archive, const String* pattern)
{
    FileInfoListPtr infos(new Ogre::FileInfoList);
    for (const auto& item : items)
    {
        Ogre::FileInfo info;
        info.filename = entry(item).name.toString();
        if (pattern && !Ogre::StringUtil::match(info.filename, *pattern, false))
            continue;
        info.archive = archive;
        info.basename = info.filename;
        info.compressedSize = entry(item).compressedSize;
        info.uncompressedSize = entry(item).uncompressedSize;
        infos->push_back(info);
    }
    return infos;
}

template <class Container, class EntryOf>
void visit(const Container& items, EntryOf entry, const Ext::Archive* archive, Ext::Archive::Visitor& visitor)
{
    for (const auto& item : items)
    {
        Ext::FileInfo info;
        info.archive = archive;
        info.filename = entry(item).name;
        info.basename = entry(item).name;
        info.compressedSize = entry(item).compressedSize;
        info.uncompressedSize = entry(item).uncompressedSize;
        info.compressionType = entry(item).compressionType;
        if (!visitor.visit(info))
            break;
    }
}
} // namespace PackageQueries
} // namespace Ogre
