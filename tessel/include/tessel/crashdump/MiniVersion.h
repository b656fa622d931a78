#pragma once
#include "tessel/crashdump/ModuleVersion.h"

#include <cstdint>

namespace Tessel
{
// Reads the version record of a module file: fixed version numbers, company,
// product and description texts. A file without one gives zeros and empty texts.
class MiniVersion
{
public:
    static constexpr std::size_t TextCapacity = 520;
    // Room the text getters clear in the caller's buffer, and the most they copy.
    static constexpr std::size_t OutClear = 199;
    static constexpr std::size_t OutCopy = 197;

    explicit MiniVersion(const char* path);
    ~MiniVersion();
    MiniVersion(const MiniVersion&) = delete;
    MiniVersion& operator=(const MiniVersion&) = delete;

    bool init();
    void release();

    bool getFileVersion(unsigned short out[4]) const;
    bool getProductVersion(unsigned short out[4]) const;
    bool getFileFlags(std::uint32_t& out) const;
    bool getFileOS(std::uint32_t& out) const;
    bool getFileType(std::uint32_t& out) const;
    bool getFileSubtype(std::uint32_t& out) const;
    bool getCompanyName(char* out) const;
    bool getProductName(char* out) const;
    bool getFileDescription(char* out) const;
    // The 52-byte fixed block.
    bool getFixedInfo(void* out) const;
    // The text of key from the record's string table (at most TextCapacity - 1 characters).
    bool getString(const char* key, char* out) const;

private:
    void clear();
    static bool copyOut(const char* text, char* out);

    unsigned char* m_versionData = nullptr;
    std::uint32_t m_versionSize = 0;
    unsigned short m_fileVersion[4];
    unsigned short m_productVersion[4];
    std::uint32_t m_fileFlags;
    std::uint32_t m_fileOS;
    std::uint32_t m_fileType;
    std::uint32_t m_fileSubtype;
    char m_fileName[TextCapacity];
    char m_companyName[TextCapacity];
    char m_productName[TextCapacity];
    char m_fileDescription[TextCapacity];
};

// Names the running system: its name, a code (0 here: no platform version table
// applies) and "major.minor.build" of its kernel. name and versionText hold at least 64 characters.
bool getWindowsVersion(char* name, int* code, char* versionText);
} // namespace Tessel
