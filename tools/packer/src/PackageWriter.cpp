#include "packer/PackageWriter.h"

#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/digest/MD5.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/package/PackageDirectory.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreException.h>
#include <OgreString.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Korv
{
namespace
{
void fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

template <class T>
void put(std::vector<std::uint8_t>& out, T value)
{
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& head,
               const std::vector<const std::vector<std::uint8_t>*>& parts, std::string* error)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        fail(error, "cannot write " + path);
        return false;
    }
    bool ok = head.empty() || std::fwrite(head.data(), 1, head.size(), file) == head.size();
    for (const std::vector<std::uint8_t>* part : parts)
        ok = ok && (part->empty() || std::fwrite(part->data(), 1, part->size(), file) == part->size());
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        fail(error, "cannot write " + path);
    return ok;
}

void makeFolders(const std::string& path)
{
    for (std::size_t cut = path.find('/', 1); cut != std::string::npos; cut = path.find('/', cut + 1))
        ::mkdir(path.substr(0, cut).c_str(), 0755);
}
} // namespace

std::string PackageWriter::localFolderOf(const std::string& mpkPath)
{
    Ogre::String base;
    Ogre::String extension;
    Ogre::StringUtil::splitBaseFilename(mpkPath, base, extension);
    return base + ".files";
}

bool PackageWriter::add(const std::string& name, const void* data, std::size_t size, std::uint8_t compression,
                        std::string* error)
{
    Ogre::FalmoreCodec* codec = Ogre::FalmoreCodec::getSingletonPtr();
    if (!codec)
    {
        fail(error, "no package codec");
        return false;
    }
    if (size > 0xFFFFFFFFu)
    {
        fail(error, name + " is larger than a package entry can be");
        return false;
    }
    if (compression != PLAIN && compression != LZMA && compression != SNAPPY)
    {
        fail(error, "unknown compression " + std::to_string(compression) + " for " + name);
        return false;
    }
    Entry entry;
    entry.name = name;
    entry.compression = compression;
    entry.uncompressedSize = static_cast<std::uint32_t>(size);
    if (compression == PLAIN)
        entry.stored.assign(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
    else
    {
        Ogre::Ext::DataStreamPtr source(
            new Ogre::Ext::MemoryDataStream(const_cast<void*>(data), size, false, true));
        Ogre::Ext::DataStreamPtr packed(new Ogre::DynamicMemoryDataStream(size / 2 + 1024));
        const Ogre::Ext::DataStreamPtr result = compression == LZMA ? codec->lzmaCompressDataStream(source, packed)
                                                                    : codec->snappyCompressDataStream(source, packed);
        if (!result)
        {
            fail(error, "cannot compress " + name);
            return false;
        }
        entry.stored.assign(packed->getMemoryPtr(), packed->getMemoryPtr() + packed->size());
    }
    Ogre::FalmoreCodec::unscramble(entry.stored.data(), entry.stored.size());
    seal(entry);
    return true;
}

void PackageWriter::addRaw(const std::string& name, const void* stored, std::size_t size, std::uint8_t compression,
                           std::uint32_t uncompressedSize)
{
    Entry entry;
    entry.name = name;
    entry.compression = compression;
    entry.uncompressedSize = uncompressedSize;
    entry.stored.assign(static_cast<const std::uint8_t*>(stored), static_cast<const std::uint8_t*>(stored) + size);
    seal(entry);
}

void PackageWriter::seal(Entry& entry)
{
    Ogre::MD5 md5;
    md5.update(entry.stored.data(), entry.stored.size());
    md5.finalize();
    std::memcpy(entry.digest, md5.rawDigest(), sizeof(entry.digest));
    mEntries.push_back(std::move(entry));
}

bool PackageWriter::addFile(const std::string& name, const std::string& sourcePath, std::uint8_t compression,
                            std::string* error)
{
    std::ifstream file(sourcePath, std::ios::binary);
    if (!file)
    {
        fail(error, "cannot read " + sourcePath);
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return add(name, bytes.data(), bytes.size(), compression, error);
}

std::vector<std::uint8_t> PackageWriter::directory(const std::vector<std::uint64_t>& offsets) const
{
    std::vector<Ogre::PackageFileInfo> infos(mEntries.size());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < mEntries.size(); ++i)
    {
        const Entry& entry = mEntries[i];
        infos[i].offset = offsets[i];
        infos[i].compressedSize = static_cast<std::uint32_t>(entry.stored.size());
        infos[i].uncompressedSize = entry.uncompressedSize;
        infos[i].compressionType = entry.compression;
        std::memcpy(infos[i].digest, entry.digest, sizeof(entry.digest));
        names.push_back(entry.name);
    }
    return Ogre::PackageDirectory::write(infos, names);
}

std::vector<std::uint8_t> PackageWriter::pkHeader(std::uint64_t dataSize)
{
    const std::uint8_t* magic = Ogre::FalmoreCodec::getMagic();
    std::vector<std::uint8_t> head = {magic[0], magic[1]};
    put(head, static_cast<std::uint64_t>(10 + dataSize));
    return head;
}

void PackageWriter::scramble(std::vector<std::uint8_t>& directory, std::uint8_t digest[16])
{
    Ogre::FalmoreCodec::unscramble(directory.data(), directory.size());
    Ogre::MD5 md5;
    md5.update(directory.data(), directory.size());
    md5.finalize();
    std::memcpy(digest, md5.rawDigest(), 16);
    Ogre::FalmoreCodec::unscramble(digest, 16);
}

std::vector<std::uint8_t> PackageWriter::pkDirectoryBlock(std::vector<std::uint8_t> directory)
{
    std::uint8_t digest[16];
    scramble(directory, digest);
    std::vector<std::uint8_t> block;
    put(block, static_cast<std::uint32_t>(directory.size()));
    block.insert(block.end(), digest, digest + sizeof(digest));
    block.insert(block.end(), directory.begin(), directory.end());
    return block;
}

std::vector<std::uint8_t> PackageWriter::buildPK(const std::vector<std::uint8_t>& directory,
                                                 const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> bytes = pkHeader(data.size());
    bytes.insert(bytes.end(), data.begin(), data.end());
    const std::vector<std::uint8_t> block = pkDirectoryBlock(directory);
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

std::vector<std::uint8_t> PackageWriter::buildMPK(std::vector<std::uint8_t> directory, std::uint16_t chunkVersion)
{
    std::uint8_t digest[16];
    scramble(directory, digest);

    Ogre::Ext::DataStreamPtr memory(new Ogre::DynamicMemoryDataStream(directory.size() + 1024));
    {
        Ogre::Ext::StreamSerialiser serialiser(memory, Ogre::Ext::StreamSerialiser::ENDIAN_LITTLE, true,
                                               Ogre::Ext::StreamSerialiser::REAL_FLOAT);
        serialiser.writeChunkBegin(Ogre::ChunkId::CNAB, chunkVersion);
        if (chunkVersion == 1)
        {
            const bool legacy = false;
            serialiser.write(&legacy);
        }
        const std::uint32_t length = static_cast<std::uint32_t>(directory.size());
        serialiser.write(&length);
        serialiser.writeData(digest, 1, sizeof(digest));
        if (!directory.empty())
            serialiser.writeData(directory.data(), 1, directory.size());
        serialiser.writeChunkEnd(Ogre::ChunkId::CNAB);
    }
    return std::vector<std::uint8_t>(memory->getMemoryPtr(), memory->getMemoryPtr() + memory->size());
}

bool PackageWriter::writePK(const std::string& path, std::string* error) const
{
    std::vector<std::uint64_t> offsets;
    std::uint64_t offset = 10;
    std::vector<const std::vector<std::uint8_t>*> parts;
    for (const Entry& entry : mEntries)
    {
        offsets.push_back(offset);
        offset += entry.stored.size();
        parts.push_back(&entry.stored);
    }
    const std::vector<std::uint8_t> block = pkDirectoryBlock(directory(offsets));
    parts.push_back(&block);
    return writeFile(path, pkHeader(offset - 10), parts, error);
}

bool PackageWriter::writeMPK(const std::string& path, std::uint16_t chunkVersion, std::string* error) const
{
    std::vector<std::uint64_t> offsets;
    std::uint64_t offset = 0;
    std::vector<const std::vector<std::uint8_t>*> data;
    for (const Entry& entry : mEntries)
    {
        offsets.push_back(offset);
        offset += entry.stored.size();
        data.push_back(&entry.stored);
    }
    std::vector<std::uint8_t> bytes;
    try
    {
        bytes = buildMPK(directory(offsets), chunkVersion);
    }
    catch (const Ogre::Exception& failure)
    {
        fail(error, failure.getDescription());
        return false;
    }
    return writeFile(path, bytes, {}, error) && writeFile(path + "files.zip", {}, data, error);
}

bool PackageWriter::writeLocalCopies(const std::string& mpkPath, std::string* error) const
{
    const std::string folder = localFolderOf(mpkPath);
    for (const Entry& entry : mEntries)
    {
        std::string name = entry.name;
        for (char& c : name)
            if (c == '\\')
                c = '/';
        const std::string path = folder + "/" + name;
        makeFolders(path);
        if (!writeFile(path, {}, {&entry.stored}, error))
            return false;
    }
    return true;
}
} // namespace Korv
