#pragma once
// Helpers of the tests of the package codec, archives and network files.
#include "EngineTestSupport.h"

#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"
#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/package/FilePackageArchiveFactory.h"
#include "engine/core/package/NetArchiveFactory.h"
#include "engine/core/stream/DataStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace PackageTest
{
// Bytes that compress, different for each seed.
inline std::vector<std::uint8_t> sampleBytes(std::size_t count, std::uint32_t seed)
{
    std::vector<std::uint8_t> bytes(count);
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::size_t i = 0; i < count; ++i)
    {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<std::uint8_t>((i % 7 == 0) ? (state >> 16) : 'a' + (i / 13) % 26);
    }
    return bytes;
}

inline std::string text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline std::string readAll(Ogre::DataStream& stream)
{
    std::string out;
    char block[4096];
    for (;;)
    {
        const std::size_t got = stream.read(block, sizeof(block));
        if (got == 0)
            break;
        out.append(block, got);
    }
    return out;
}

inline std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeFile(const std::string& path, const std::string& content)
{
    writeFile(path, std::vector<std::uint8_t>(content.begin(), content.end()));
}

inline void makeFolder(const std::string& path)
{
    ::mkdir(path.c_str(), 0755);
}

// True when a captured line holds the text.
inline bool logged(EngineTest::CapturedEngineLog& log, const std::string& part)
{
    for (const EngineTest::LoggedLine& line : log.lines())
        if (line.text.find(part) != std::string::npos)
            return true;
    return false;
}

inline int countLogged(EngineTest::CapturedEngineLog& log, const std::string& part)
{
    int count = 0;
    for (const EngineTest::LoggedLine& line : log.lines())
        count += line.text.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// The services the archives need: a log, the codec, the archive manager with the three
// factories and the resource group manager, in a fresh working folder.
class ArchiveServices
{
public:
    ArchiveServices()
    {
        archives.addArchiveFactory(&fileSystem);
        archives.addArchiveFactory(&filePackage);
        archives.addArchiveFactory(&netArchive);
    }

    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    Ogre::FalmoreCodec codec;
    Ogre::Ext::FileSystemArchiveFactory fileSystem;
    Ogre::FilePackageArchiveFactory filePackage;
    Ogre::NetArchiveFactory netArchive;
    Ogre::Ext::ArchiveManager archives;
    Ogre::BaseResourceGroupManager resources;
};
} // namespace PackageTest
