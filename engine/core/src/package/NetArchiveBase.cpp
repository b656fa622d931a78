#include "engine/core/package/NetArchiveBase.h"

#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/package/PackageDirectory.h"
#include "engine/core/stream/FileHandleDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/core/string/StringUtil.h"
#include "package/PackageFailure.h"
#include "package/PackageQueries.h"

#include <sys/stat.h>

#include <cstring>

namespace Ogre
{
namespace
{
const char* const LOAD_SOURCE = "NetArchiveBase::load";

std::string localFolderOf(const std::string& packageName)
{
    String base;
    String extension;
    Ogre::StringUtil::splitBaseFilename(packageName, base, extension);
    return base + ".files";
}
} // namespace

const std::uint32_t NetArchiveBase::CHUNK_ID = ChunkId::CNAB;

NetArchiveBase::NetArchiveBase(const std::string& name, const std::string& type)
    : Archive(name, type)
    , mLocalFolder(localFolderOf(name))
{
    mReadOnly = true;
}

NetArchiveBase::~NetArchiveBase() = default;

bool NetArchiveBase::isSafeEntryName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return false;
    std::size_t start = 0;
    while (start <= name.size())
    {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void NetArchiveBase::readList(const Ogre::DataStreamPtr& stream, const std::string& archive,
                              std::vector<PackageFileInfo>& entries)
{
    const std::string failed = "解析打包文件失败 :" + archive + " error in ";
    Ext::StreamSerialiser serialiser(stream, Ext::StreamSerialiser::ENDIAN_AUTO, true,
                                     Ext::StreamSerialiser::REAL_FLOAT);
    const Ext::StreamSerialiser::Chunk* chunk = serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION, archive);
    if (!chunk)
        PACKAGE_CRASH(failed + "CNAB chunk", LOAD_SOURCE);
    if (chunk->version == 1)
    {
        bool legacy = false;
        serialiser.read(&legacy);
    }
    std::uint32_t directoryLength = 0;
    serialiser.read(&directoryLength);
    std::uint8_t digest[16];
    serialiser.readData(digest, 1, sizeof(digest));
    // Refused before anything is allocated when the chunk cannot hold it.
    serialiser.checkCount(directoryLength, 1);
    std::vector<std::uint8_t> directory(directoryLength);
    if (directoryLength != 0)
        serialiser.readData(directory.data(), 1, directory.size());
    serialiser.readChunkEnd(CHUNK_ID);

    std::string reason;
    if (!PackageDirectory::parseStored(directory, digest, entries, reason))
        PACKAGE_CRASH(failed + reason, LOAD_SOURCE);
}

void NetArchiveBase::loadFileList()
{
    const std::string path = Ext::StringUtil::toLongPath(getPath());
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        PACKAGE_CRASH("打开MPK包失败 :[" + getPath() + "]" + "，错误码：" + lastErrorText(), LOAD_SOURCE);
    // The stream closes the package file when it goes.
    Ogre::DataStreamPtr stream(new Ext::FileHandleDataStream(TOgreName(getPath()), file));
    // One call; an existing folder is fine and a missing parent is not made.
    ::mkdir(Ext::StringUtil::toLongPath(mLocalFolder).c_str(), 0755);

    std::vector<PackageFileInfo> entries;
    readList(stream, getPath(), entries);
    for (const PackageFileInfo& entry : entries)
    {
        if (mFiles.count(entry.name))
            continue; // the first entry of a name stays
        const std::string text = entry.name.toString();
        if (!isSafeEntryName(text))
        {
            engineLog(ENGINE_LOG_ERROR, "NetArchive " + getPath() + " refuses the entry '" + text +
                                            "': it would leave the local folder");
            continue;
        }
        auto info = std::make_shared<NetFileInfo>();
        info->name = entry.name;
        info->compressedSize = entry.compressedSize;
        info->uncompressedSize = entry.uncompressedSize;
        info->compressionType = entry.compressionType;
        info->offset = entry.offset;
        std::memcpy(info->digest, entry.digest, sizeof(info->digest));
        mFiles.emplace(entry.name, std::move(info));
    }
}

std::string NetArchiveBase::getLocalPath(const NetFileInfo& entry) const
{
    std::string name = entry.name.toString();
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return mLocalFolder + "/" + name;
}

std::shared_ptr<NetFileInfo> NetArchiveBase::getNetFileInfo(const TOgreName& name) const
{
    const auto found = mFiles.find(name);
    return found == mFiles.end() ? std::shared_ptr<NetFileInfo>() : found->second;
}

bool NetArchiveBase::exists(const TOgreName& name) const
{
    return mFiles.count(name) != 0;
}

Ogre::DataStreamPtr NetArchiveBase::create(const String& filename)
{
    ENGINE_EXCEPT(UnimplementedException, ENGINE_ERR_NOT_IMPLEMENTED,
                  "Modification of zipped archives is not supported " + filename, "NetArchiveBase::create");
}

void NetArchiveBase::remove(const String&) {}

namespace
{
const NetFileInfo& entryOf(const std::pair<const TOgreName, std::shared_ptr<NetFileInfo>>& item)
{
    return *item.second;
}
} // namespace

StringVectorPtr NetArchiveBase::list(bool, bool) const
{
    return PackageQueries::names(mFiles, entryOf, nullptr);
}

FileInfoListPtr NetArchiveBase::listFileInfo(bool, bool) const
{
    return PackageQueries::fileInfos(mFiles, entryOf, this, nullptr);
}

StringVectorPtr NetArchiveBase::find(const String& pattern, bool, bool) const
{
    return PackageQueries::names(mFiles, entryOf, &pattern);
}

FileInfoListPtr NetArchiveBase::findFileInfo(const String& pattern, bool, bool) const
{
    return PackageQueries::fileInfos(mFiles, entryOf, this, &pattern);
}

time_t NetArchiveBase::getModifiedTime(const String&) const
{
    return 0;
}

void NetArchiveBase::visit(Visitor& visitor) const
{
    PackageQueries::visit(mFiles, entryOf, this, visitor);
}
} // namespace Ogre
