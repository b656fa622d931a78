#include "tessel/crashdump/MiniVersion.h"

#include "tessel/memory/PoolNew.h"

#include <elf.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace Tessel
{
namespace
{
const char* const VersionSection = ".korv_version";
// A record larger than this is not one of ours.
const std::uint64_t MaxRecordSize = 64 * 1024;
const std::size_t FixedSize = 52;

bool readAt(int fd, void* out, std::size_t n, std::uint64_t offset)
{
    return ::pread(fd, out, n, static_cast<off_t>(offset)) == static_cast<ssize_t>(n);
}

// Offset and size of the version section of an ELF file; false when it has none.
bool findVersionSection(int fd, std::uint64_t* offset, std::uint64_t* size)
{
    Elf64_Ehdr eh;
    if (!readAt(fd, &eh, sizeof(eh), 0) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
        eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shstrndx >= eh.e_shnum)
        return false;
    Elf64_Shdr names;
    if (!readAt(fd, &names, sizeof(names), eh.e_shoff + std::uint64_t(eh.e_shstrndx) * sizeof(Elf64_Shdr)))
        return false;
    for (unsigned i = 0; i < eh.e_shnum; ++i)
    {
        Elf64_Shdr sh;
        if (!readAt(fd, &sh, sizeof(sh), eh.e_shoff + std::uint64_t(i) * sizeof(Elf64_Shdr)))
            return false;
        char name[sizeof(".korv_version")] = {};
        if (sh.sh_name >= names.sh_size || !readAt(fd, name, sizeof(name), names.sh_offset + sh.sh_name))
            continue;
        if (std::memcmp(name, VersionSection, sizeof(name)) == 0 && sh.sh_type != SHT_NOBITS)
        {
            *offset = sh.sh_offset;
            *size = sh.sh_size;
            return true;
        }
    }
    return false;
}

std::uint32_t word(const unsigned char* data, std::size_t index)
{
    std::uint32_t v;
    std::memcpy(&v, data + index * 4, 4);
    return v;
}
} // namespace

MiniVersion::MiniVersion(const char* path)
{
    std::memset(m_fileName, 0, sizeof(m_fileName));
    clear();
    if (path && *path)
    {
        std::strncpy(m_fileName, path, TextCapacity - 1);
        init();
    }
}

MiniVersion::~MiniVersion()
{
    release();
}

void MiniVersion::clear()
{
    std::memset(m_fileVersion, 0, sizeof(m_fileVersion));
    std::memset(m_productVersion, 0, sizeof(m_productVersion));
    m_fileFlags = m_fileOS = m_fileType = m_fileSubtype = 0;
    std::memset(m_companyName, 0, sizeof(m_companyName));
    std::memset(m_productName, 0, sizeof(m_productName));
    std::memset(m_fileDescription, 0, sizeof(m_fileDescription));
}

void MiniVersion::release()
{
    if (m_versionData)
        poolDelete<unsigned char>(m_versionData, GlobalData::getSharedPool(), true, false);
    m_versionData = nullptr;
    m_versionSize = 0;
}

bool MiniVersion::init()
{
    release();
    clear();
    int fd = ::open(m_fileName, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::uint64_t offset = 0, size = 0;
    bool ok = findVersionSection(fd, &offset, &size) && size > 0 && size <= MaxRecordSize;
    if (ok)
    {
        m_versionData = poolNew<unsigned char>(GlobalData::getSharedPool(), "BYTE", __FILE__, __LINE__,
                                               static_cast<unsigned>(size + 1), true);
        ok = m_versionData != nullptr;
    }
    if (ok)
    {
        std::memset(m_versionData, 0, size + 1);
        m_versionSize = static_cast<std::uint32_t>(size);
        ok = readAt(fd, m_versionData, size, offset);
    }
    ::close(fd);
    if (!ok)
    {
        release();
        return false;
    }
    if (m_versionSize >= FixedSize && word(m_versionData, 0) == ModuleVersionRecord::Signature)
    {
        std::uint32_t fileMS = word(m_versionData, 2), fileLS = word(m_versionData, 3);
        std::uint32_t prodMS = word(m_versionData, 4), prodLS = word(m_versionData, 5);
        unsigned short file[4] = {static_cast<unsigned short>(fileMS >> 16), static_cast<unsigned short>(fileMS),
                                  static_cast<unsigned short>(fileLS >> 16), static_cast<unsigned short>(fileLS)};
        unsigned short prod[4] = {static_cast<unsigned short>(prodMS >> 16), static_cast<unsigned short>(prodMS),
                                  static_cast<unsigned short>(prodLS >> 16), static_cast<unsigned short>(prodLS)};
        std::memcpy(m_fileVersion, file, sizeof(file));
        std::memcpy(m_productVersion, prod, sizeof(prod));
        m_fileFlags = word(m_versionData, 7);
        m_fileOS = word(m_versionData, 8);
        m_fileType = word(m_versionData, 9);
        m_fileSubtype = word(m_versionData, 10);
    }
    getString("CompanyName", m_companyName);
    getString("FileDescription", m_fileDescription);
    getString("ProductName", m_productName);
    return true;
}

bool MiniVersion::getFileVersion(unsigned short out[4]) const
{
    std::memcpy(out, m_fileVersion, sizeof(m_fileVersion));
    return true;
}

bool MiniVersion::getProductVersion(unsigned short out[4]) const
{
    std::memcpy(out, m_productVersion, sizeof(m_productVersion));
    return true;
}

bool MiniVersion::getFileFlags(std::uint32_t& out) const
{
    out = m_fileFlags;
    return true;
}

bool MiniVersion::getFileOS(std::uint32_t& out) const
{
    out = m_fileOS;
    return true;
}

bool MiniVersion::getFileType(std::uint32_t& out) const
{
    out = m_fileType;
    return true;
}

bool MiniVersion::getFileSubtype(std::uint32_t& out) const
{
    out = m_fileSubtype;
    return true;
}

bool MiniVersion::copyOut(const char* text, char* out)
{
    if (!out)
        return false;
    std::memset(out, 0, OutClear);
    std::strncpy(out, text, OutCopy);
    return true;
}

bool MiniVersion::getCompanyName(char* out) const
{
    return copyOut(m_companyName, out);
}

bool MiniVersion::getProductName(char* out) const
{
    return copyOut(m_productName, out);
}

bool MiniVersion::getFileDescription(char* out) const
{
    return copyOut(m_fileDescription, out);
}

bool MiniVersion::getFixedInfo(void* out) const
{
    if (!out || !m_versionData || m_versionSize < FixedSize || word(m_versionData, 0) != ModuleVersionRecord::Signature)
        return false;
    std::memcpy(out, m_versionData, FixedSize);
    return true;
}

bool MiniVersion::getString(const char* key, char* out) const
{
    if (!m_versionData || !out || !key)
        return false;
    out[0] = '\0';
    const std::size_t tableStart = FixedSize + 4;
    if (m_versionSize < tableStart)
        return false;
    std::uint16_t language, codePage;
    std::memcpy(&language, m_versionData + FixedSize, 2);
    std::memcpy(&codePage, m_versionData + FixedSize + 2, 2);
    if (language == 0 && codePage == 0)
        return false; // no translation: the texts cannot be looked up
    // The buffer holds one NUL past the record, so every text below ends inside it.
    const char* p = reinterpret_cast<const char*>(m_versionData) + tableStart;
    const char* end = reinterpret_cast<const char*>(m_versionData) + m_versionSize;
    while (p < end && *p)
    {
        const char* value = p + std::strlen(p) + 1;
        if (value > end)
            return false;
        if (strcasecmp(p, key) == 0)
        {
            std::strncpy(out, value, TextCapacity - 1);
            out[TextCapacity - 1] = '\0';
            return true;
        }
        p = value + std::strlen(value) + 1;
    }
    return false;
}

bool getWindowsVersion(char* name, int* code, char* versionText)
{
    if (!name || !code || !versionText)
        return false;
    std::strcpy(name, "unknown Windows version");
    *code = 0;
    struct utsname u;
    if (::uname(&u) != 0)
        return false;
    unsigned major = 0, minor = 0, build = 0;
    std::sscanf(u.release, "%u.%u.%u", &major, &minor, &build);
    std::snprintf(versionText, 64, "%u.%u.%u", major, minor, build & 0xFFFF);
    std::snprintf(name, 64, "%.63s", u.sysname);
    return true;
}
} // namespace Tessel
