#include "engine/core/archive/FileSystemArchive.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/stream/FileStreamDataStream.h"

#include <OgreStringConverter.h>
#include <OgreStringVector.h>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

namespace Ogre
{
namespace Ext
{
namespace
{
std::string withSlashes(std::string text)
{
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

std::string joinPath(const std::string& base, const std::string& relative)
{
    if (base.empty() || relative.empty())
        return base.empty() ? relative : base;
    if (relative[0] == '/')
        return relative;
    return base.back() == '/' ? base + relative : base + "/" + relative;
}

bool pathExists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of a folder whose name matches without regard to ASCII case; empty when none.
std::string findEntry(const std::string& folder, const std::string& name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return std::string();
    std::string found;
    while (dirent* entry = ::readdir(dir))
    {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0)
        {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}
} // namespace

FileSystemArchive::FileSystemArchive(const std::string& name, const std::string& type, bool readOnly)
    : Archive(name, type)
{
    mReadOnly = readOnly;
}

FileSystemArchive::~FileSystemArchive() = default;

void FileSystemArchive::load() {}

void FileSystemArchive::unload() {}

std::string FileSystemArchive::resolvePath(const String& filename) const
{
    const std::string relative = withSlashes(filename);
    const std::string exact = joinPath(getPath(), relative);
    if (pathExists(exact))
        return exact;
    std::string path = getPath();
    std::size_t start = 0;
    while (start <= relative.size())
    {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        const std::string piece = relative.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        std::string next = joinPath(path, piece);
        if (!pathExists(next))
        {
            const std::string match = findEntry(path, piece);
            if (match.empty())
                return exact;
            next = joinPath(path, match);
        }
        path = next;
    }
    return path;
}

namespace
{
// A stream over a file stream that opened, else the not-found failure.
template <class FileStream>
DataStreamPtr streamOver(FileStream* file, const String& filename)
{
    if (!file->is_open())
    {
        delete file;
        ENGINE_EXCEPT(FileNotFoundException, ENGINE_ERR_FILE_NOT_FOUND, "Cannot open file: " + filename,
                      "FileSystemArchive::open");
    }
    return DataStreamPtr(new FileStreamDataStream(TOgreName(filename), file, true));
}
} // namespace

DataStreamPtr FileSystemArchive::openPath(const String& filename, bool readOnly) const
{
    const std::string path = resolvePath(filename);
    if (readOnly || isReadOnly())
        return streamOver(new std::ifstream(path.c_str(), std::ios::in | std::ios::binary), filename);
    return streamOver(new std::fstream(path.c_str(), std::ios::in | std::ios::out | std::ios::binary), filename);
}

DataStreamPtr FileSystemArchive::open(const TOgreName& name, bool readOnly) const
{
    return openPath(name.toString(), readOnly);
}

Ogre::DataStreamPtr FileSystemArchive::open(const String& filename, bool readOnly) const
{
    return openPath(filename, readOnly);
}

bool FileSystemArchive::exists(const TOgreName& name) const
{
    return exists(name.toString());
}

bool FileSystemArchive::exists(const String& filename) const
{
    return pathExists(resolvePath(filename));
}

Ogre::DataStreamPtr FileSystemArchive::create(const String& filename)
{
    if (isReadOnly())
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "Cannot create a file in a read-only archive", "FileSystemArchive::create");
    const std::string path = joinPath(getPath(), withSlashes(filename));
    auto* file = new std::fstream(path.c_str(), std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file->is_open())
    {
        delete file;
        ENGINE_EXCEPT(FileNotFoundException, ENGINE_ERR_FILE_NOT_FOUND, "Cannot create file: " + filename,
                      "FileSystemArchive::create");
    }
    return Ogre::DataStreamPtr(new FileStreamDataStream(TOgreName(filename), file, true));
}

void FileSystemArchive::remove(const String& filename)
{
    if (isReadOnly())
        ENGINE_EXCEPT(InvalidParametersException, ENGINE_ERR_INVALIDPARAMS,
                      "Cannot remove a file from a read-only archive", "FileSystemArchive::remove");
    std::remove(resolvePath(filename).c_str());
}

StringVectorPtr FileSystemArchive::list(bool recursive, bool dirs) const
{
    StringVectorPtr names(new StringVector);
    findFiles("*", recursive, dirs, names.get(), nullptr);
    return names;
}

FileInfoListPtr FileSystemArchive::listFileInfo(bool recursive, bool dirs) const
{
    FileInfoListPtr infos(new Ogre::FileInfoList);
    findFiles("*", recursive, dirs, nullptr, infos.get());
    return infos;
}

StringVectorPtr FileSystemArchive::find(const String& pattern, bool recursive, bool dirs) const
{
    StringVectorPtr names(new StringVector);
    findFiles(pattern, recursive, dirs, names.get(), nullptr);
    return names;
}

FileInfoListPtr FileSystemArchive::findFileInfo(const String& pattern, bool recursive, bool dirs) const
{
    FileInfoListPtr infos(new Ogre::FileInfoList);
    findFiles(pattern, recursive, dirs, nullptr, infos.get());
    return infos;
}

time_t FileSystemArchive::getModifiedTime(const String& filename) const
{
    struct stat info;
    return ::stat(resolvePath(filename).c_str(), &info) == 0 ? info.st_mtime : 0;
}

void FileSystemArchive::findFiles(const String& pattern, bool recursive, bool dirs, StringVector* names,
                                  Ogre::FileInfoList* infos) const
{
    // A pattern with a folder part searches that folder.
    const std::string slashed = withSlashes(pattern);
    const std::size_t cut = slashed.rfind('/');
    const std::string directory = cut == std::string::npos ? std::string() : slashed.substr(0, cut + 1);
    const std::string filePattern = cut == std::string::npos ? slashed : slashed.substr(cut + 1);
    findIn(directory, filePattern, recursive, dirs, names, infos);
}

void FileSystemArchive::findIn(const String& directory, const String& pattern, bool recursive, bool dirs,
                               StringVector* names, Ogre::FileInfoList* infos) const
{
    const std::string folder = joinPath(getPath(), directory);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> subfolders;
    while (dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        struct stat info;
        if (::stat(joinPath(folder, name).c_str(), &info) != 0)
            continue;
        const bool isFolder = S_ISDIR(info.st_mode);
        if (isFolder && recursive)
            subfolders.push_back(name);
        if (isFolder != dirs || !Ogre::StringUtil::match(name, pattern, false))
            continue;
        if (names)
            names->push_back(directory + name);
        if (infos)
        {
            Ogre::FileInfo file;
            file.archive = this;
            file.filename = directory + name;
            file.path = directory;
            file.basename = name;
            file.compressedSize = isFolder ? 0 : static_cast<std::size_t>(info.st_size);
            file.uncompressedSize = file.compressedSize;
            infos->push_back(file);
        }
    }
    ::closedir(dir);
    for (const std::string& sub : subfolders)
        findIn(directory + sub + "/", pattern, recursive, dirs, names, infos);
}
} // namespace Ext
} // namespace Ogre
