// Fuzz target of the PK package reader: any bytes are read as a whole package file,
// and again as a directory placed in an otherwise valid package (magic, offsets and a
// matching digest), so mutations get past the digest check. Whatever the input, the
// reader either returns entries that lie inside the file or raises an engine exception.
#include "engine/core/codec/FalmoreCodec.h"
#include "engine/core/package/FilePackageArchiveBase.h"
#include "engine/core/package/PackageDirectory.h"
#include "packer/PackageWriter.h"

#include <OgreException.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr std::size_t DATA_SIZE = 64;

void readPackage(std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        bytes.push_back(0);
    std::FILE* file = ::fmemopen(bytes.data(), bytes.size(), "rb");
    if (!file)
        return;
    std::vector<Ogre::PackageFileInfo> entries;
    try
    {
        Ogre::FilePackageArchiveBase::readPackage(file, "fuzz.pk", entries);
        for (const Ogre::PackageFileInfo& entry : entries)
            if (entry.offset < Ogre::FilePackageArchiveBase::HEADER_SIZE ||
                entry.offset + entry.compressedSize > bytes.size())
                std::abort(); // an entry outside the file got through
    }
    catch (const Ogre::Exception&)
    {
    }
    std::fclose(file);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: it must outlive the thread-local tables, which go first at exit.
    static Ogre::FalmoreCodec* codec = new Ogre::FalmoreCodec;
    (void)codec;
    std::vector<std::uint8_t> whole(data, data + size);
    readPackage(whole);
    // The directory in a package whose header and digest are right.
    std::vector<std::uint8_t> wrapped =
        Korv::PackageWriter::buildPK(std::vector<std::uint8_t>(data, data + size),
                                     std::vector<std::uint8_t>(DATA_SIZE, 0x5A));
    readPackage(wrapped);
    std::vector<Ogre::PackageFileInfo> entries;
    std::string reason;
    Ogre::PackageDirectory::parse(data, size, entries, reason);
    return 0;
}
