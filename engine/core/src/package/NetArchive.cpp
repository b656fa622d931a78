#include "engine/core/package/NetArchive.h"

#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/digest/MD5.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/netfs/DownloadFileData.h"
#include "engine/core/netfs/NetFileSystem.h"
#include "engine/core/stream/EncodeDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "package/PackageFailure.h"

#include <cstring>

namespace Ogre
{
namespace
{
constexpr std::size_t DIGEST_BLOCK = 16384;

bool sameDigest(MD5& md5, const std::uint8_t expected[16])
{
    md5.finalize();
    return std::memcmp(md5.rawDigest(), expected, 16) == 0;
}

// The stored bytes of a compressed copy in memory: the stream itself when it holds them,
// else compressedSize bytes read from it. Null when fewer arrive.
Ext::DataStreamPtr storedInMemory(const Ext::DataStreamPtr& stream, const NetFileInfo& entry)
{
    if (stream->isInMemory() && stream->getMemoryPtr())
        return stream;
    Ext::DataStreamPtr memory(new Ext::MemoryDataStream(entry.name, entry.compressedSize));
    if (entry.compressedSize != 0 &&
        (!memory->getMemoryPtr() || stream->read(memory->getMemoryPtr(), entry.compressedSize) != entry.compressedSize))
        return Ext::DataStreamPtr();
    return memory;
}

bool compressedDigestMatches(const Ext::DataStreamPtr& memory, const NetFileInfo& entry)
{
    MD5 md5;
    md5.update(memory->getMemoryPtr(), memory->size());
    return sameDigest(md5, entry.digest);
}

// The digest of a plain copy, streamed from its position to its end; the stream is
// put back to its start.
bool plainDigestMatches(const Ext::DataStreamPtr& stream, const NetFileInfo& entry)
{
    MD5 md5;
    std::uint8_t block[DIGEST_BLOCK];
    for (;;)
    {
        const std::size_t got = stream->read(block, sizeof(block));
        if (got == 0)
            break;
        md5.update(block, got);
    }
    stream->seek(0);
    return sameDigest(md5, entry.digest);
}
} // namespace

NetArchive::NetArchive(const std::string& name, const std::string& type)
    : NetArchiveBase(name, type)
{
}

NetArchive::~NetArchive()
{
    unload();
}

void NetArchive::load()
{
    loadFileList();
}

void NetArchive::unload()
{
    for (const auto& file : mFiles)
    {
        std::shared_ptr<DownloadFileData> download;
        {
            std::lock_guard<std::mutex> guard(file.second->lock);
            download = file.second->download;
        }
        if (download)
            DownloadFileData::notifyWaiters(download);
    }
    mFiles.clear();
}

Ext::DataStreamPtr NetArchive::open(const TOgreName& name, bool) const
{
    const std::shared_ptr<NetFileInfo> entry = getNetFileInfo(name);
    const std::string file = name.toString();
    if (!entry)
        ENGINE_EXCEPT(ItemIdentityException, ENGINE_ERR_ITEM_NOT_FOUND,
                      "在NetArchive中找不到文件 :[" + file + "] package:" + getPath() + " error",
                      "NetArchiveBase::open");
    NetFileSystem* netFiles = NetFileSystem::getSingletonPtr();
    Ext::DataStreamPtr stream;
    if (netFiles)
        stream = netFiles->_syncOpenFile(entry, const_cast<NetArchive&>(*this));
    else
        engineLog(ENGINE_LOG_ERROR, "NetArchive::open: no network file system for " + file);
    if (!stream)
        PACKAGE_CRASH("_syncOpenFile下载文件失败:[" + file + "] package:" + getPath() + " error",
                      "NetArchiveBase::open");
    return stream;
}

Ext::DataStreamPtr NetArchive::openFile(const NetArchive& archive, const NetFileInfo& entry,
                                       const Ext::DataStreamPtr& stream)
{
    const std::string file = entry.name.toString();
    if (entry.compressionType == PACKAGE_LZMA || entry.compressionType == PACKAGE_SNAPPY)
    {
        Ext::DataStreamPtr result(new Ext::MemoryDataStream(entry.name, entry.uncompressedSize));
        if (entry.uncompressedSize != 0 && !result->getMemoryPtr())
            PACKAGE_CRASH("fail to new data in file :[" + file + "] zip:" + archive.getPath(), "NetArchive::openFile");
        const Ext::DataStreamPtr stored = storedInMemory(stream, entry);
        if (!stored || !compressedDigestMatches(stored, entry))
        {
            engineLog(ENGINE_LOG_NORMAL, "openFile时校验文件的MD5码不通过:" + file);
            return Ext::DataStreamPtr();
        }
        stored->seek(0);
        FalmoreCodec::unscramble(stored->getMemoryPtr(), entry.compressedSize);
        FalmoreCodec* codec = FalmoreCodec::getSingletonPtr();
        if (!codec)
            PACKAGE_CRASH("NetArchive::openFile: no package codec for " + file, "NetArchive::openFile");
        const bool lzma = entry.compressionType == PACKAGE_LZMA;
        const Ext::DataStreamPtr decoded =
            lzma ? codec->lzmaUncompressDataStream(stored, result) : codec->snappyUncompressDataStream(stored, result);
        // Fewer bytes than the entry says would leave part of the result unwritten.
        if (!decoded || result->tell() != entry.uncompressedSize)
        {
            if (lzma)
                PACKAGE_CRASH("读取打包文件失败 :[" + file + "] zip:" + archive.getPath() + " error in fread",
                              "NetArchive::openFile");
            PACKAGE_CRASH("读取打包文件时解压失败 :[" + file + "] zip:" + archive.getPath() + " error in fread",
                          "snappyUncompressDataStream");
        }
        result->seek(0);
        return result;
    }
    if (entry.compressionType != PACKAGE_PLAIN)
        PACKAGE_CRASH("读取打包文件失败 :[" + file + "] zip:" + archive.getPath() + " error in compressionType " +
                          std::to_string(entry.compressionType),
                      "NetArchive::openFile");
    if (!plainDigestMatches(stream, entry))
    {
        engineLog(ENGINE_LOG_NORMAL, "tryOpenFile时校验文件的MD5码不通过:" + file);
        return Ext::DataStreamPtr();
    }
    return Ext::DataStreamPtr(new EncodeDataStream(stream));
}

bool NetArchive::checkFile(const Ext::DataStreamPtr& stream, const NetFileInfo& entry)
{
    bool matches = false;
    if (entry.compressionType == PACKAGE_PLAIN)
        matches = plainDigestMatches(stream, entry);
    else
    {
        const Ext::DataStreamPtr stored = storedInMemory(stream, entry);
        matches = stored && compressedDigestMatches(stored, entry);
        if (stored)
            stored->seek(0);
    }
    if (!matches)
        engineLog(ENGINE_LOG_NORMAL, "checkFile时校验文件的MD5码不通过:" + entry.name.toString());
    return matches;
}

bool NetArchive::_tryGetFileInfo(const TOgreName& name, TOgreName* baseName, std::shared_ptr<NetFileInfo>* info,
                                 BaseResourceGroupManager::ArchiveIndexEntry* record, std::string* localPath)
{
    if (record)
        *record = BaseResourceGroupManager::ArchiveIndexEntry();
    BaseResourceGroupManager* manager = BaseResourceGroupManager::getSingletonPtr();
    const std::string text = name.toString();
    if (!manager)
    {
        engineLog(ENGINE_LOG_ERROR, "_tryGetFileInfo: no resource group manager for " + text);
        return false;
    }
    String base;
    String folder;
    Ogre::StringUtil::splitFilename(text, base, folder);
    const TOgreName key(base);
    if (baseName)
        *baseName = key;
    BaseResourceGroupManager::ArchiveIndexEntry found;
    if (!manager->findIndexEntry(key, found))
    {
        engineLog(ENGINE_LOG_CRITICAL, "_tryGetFileInfo时找不到文件:" + text);
        return false;
    }
    if (record)
        *record = found;
    const NetArchive* archive = NetArchive::castFrom(static_cast<OgreObject*>(found.archive));
    if (!archive)
        return false;
    // The entry is looked up by the name the archive knows it by, which keeps its folders.
    const std::shared_ptr<NetFileInfo> entry = archive->getNetFileInfo(found.fileName);
    if (!entry)
    {
        engineLog(ENGINE_LOG_ERROR, "NetArchive::_tryGetFileInfo时找不到文件:" + text);
        return false;
    }
    if (info)
        *info = entry;
    if (localPath)
        *localPath = archive->getLocalPath(*entry);
    return true;
}
} // namespace Ogre
