#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Korv
{
// Builds PK packages (files inside) and MPK packages (a file list; the stored bytes go
// to a data file for the downloader and, when asked, to local copies). Entries are
// stored plain, LZMA or snappy and scrambled with the key of the living package codec,
// which the writer needs.
class PackageWriter
{
public:
    enum Compression : std::uint8_t
    {
        PLAIN = 0,
        LZMA = 1,
        SNAPPY = 2,
    };

    struct Entry
    {
        std::string name;
        std::uint8_t compression = PLAIN;
        std::uint32_t uncompressedSize = 0;
        std::vector<std::uint8_t> stored; // compressed and scrambled
        std::uint8_t digest[16] = {};     // of the stored bytes
    };

    // False with a reason when the bytes cannot be compressed.
    bool add(const std::string& name, const void* data, std::size_t size, std::uint8_t compression,
             std::string* error = nullptr);
    bool addFile(const std::string& name, const std::string& sourcePath, std::uint8_t compression,
                 std::string* error = nullptr);
    // Stored bytes taken as given, with any compression number and size: for packages
    // that test how readers refuse what they cannot use.
    void addRaw(const std::string& name, const void* stored, std::size_t size, std::uint8_t compression,
                std::uint32_t uncompressedSize);
    const std::vector<Entry>& getEntries() const { return mEntries; }

    // The PK package: magic, directory offset, stored bytes, directory block.
    bool writePK(const std::string& path, std::string* error = nullptr) const;
    // The MPK list (chunk "CNAB" of the given version; 1 adds the legacy flag); its
    // entries' offsets point into the data file written beside it as path + "files.zip".
    bool writeMPK(const std::string& path, std::uint16_t chunkVersion = 2, std::string* error = nullptr) const;
    // The stored bytes of every entry into the MPK's local folder (its name without
    // extension, plus ".files"), as downloads would leave them.
    bool writeLocalCopies(const std::string& mpkPath, std::string* error = nullptr) const;

    // The local folder of an MPK package.
    static std::string localFolderOf(const std::string& mpkPath);

    // A PK package around a directory (unscrambled) and the stored bytes that follow
    // the header (entry offsets count from the package's start: the data starts at 10).
    static std::vector<std::uint8_t> buildPK(const std::vector<std::uint8_t>& directory,
                                             const std::vector<std::uint8_t>& data);
    // An MPK list around a directory (unscrambled), in a chunk of the given version.
    static std::vector<std::uint8_t> buildMPK(std::vector<std::uint8_t> directory, std::uint16_t chunkVersion = 2);

private:
    // Digests the stored bytes and keeps the entry.
    void seal(Entry& entry);
    // The directory (unscrambled) with the entries at these offsets.
    std::vector<std::uint8_t> directory(const std::vector<std::uint64_t>& offsets) const;
    static std::vector<std::uint8_t> pkHeader(std::uint64_t dataSize);
    // Scrambles the directory in place and gives the digest of the scrambled bytes,
    // itself scrambled, as packages store them.
    static void scramble(std::vector<std::uint8_t>& directory, std::uint8_t digest[16]);
    // Length, digest and directory, scrambled.
    static std::vector<std::uint8_t> pkDirectoryBlock(std::vector<std::uint8_t> directory);

    std::vector<Entry> mEntries;
};
} // namespace Korv
