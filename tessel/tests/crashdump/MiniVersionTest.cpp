#include "../log/LogTestSupport.h"
#include "tessel/crashdump/MiniVersion.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>

using Tessel::MiniVersion;

namespace
{
// A minimal ELF file holding one ".korv_version" section with the given bytes.
std::string elfWithVersion(const std::string& record)
{
    const std::string names = std::string("\0.shstrtab\0.korv_version\0", 25);
    Elf64_Ehdr eh{};
    std::memcpy(eh.e_ident, ELFMAG, SELFMAG);
    eh.e_ident[EI_CLASS] = ELFCLASS64;
    eh.e_ident[EI_DATA] = ELFDATA2LSB;
    eh.e_ident[EI_VERSION] = EV_CURRENT;
    eh.e_shentsize = sizeof(Elf64_Shdr);
    eh.e_shnum = 3;
    eh.e_shstrndx = 1;
    eh.e_ehsize = sizeof(eh);
    std::size_t namesAt = sizeof(eh);
    std::size_t recordAt = namesAt + names.size();
    eh.e_shoff = recordAt + record.size();
    Elf64_Shdr sh[3]{};
    sh[1].sh_name = 1;
    sh[1].sh_type = SHT_STRTAB;
    sh[1].sh_offset = namesAt;
    sh[1].sh_size = names.size();
    sh[2].sh_name = 11;
    sh[2].sh_type = SHT_PROGBITS;
    sh[2].sh_offset = recordAt;
    sh[2].sh_size = record.size();
    std::string out(reinterpret_cast<const char*>(&eh), sizeof(eh));
    out += names + record;
    out.append(reinterpret_cast<const char*>(sh), sizeof(sh));
    return out;
}

std::string record(std::uint16_t language, std::uint16_t codePage)
{
    Tessel::ModuleVersionRecord r{};
    r.signature = Tessel::ModuleVersionRecord::Signature;
    r.fileVersionMS = 0x00010002;
    r.fileVersionLS = 0x00030004;
    r.productVersionMS = 0x00050006;
    r.productVersionLS = 0x00070008;
    r.fileType = 1;
    r.language = language;
    r.codePage = codePage;
    const char texts[] = "CompanyName\0Acme\0ProductName\0Game\0FileDescription\0Client";
    std::memcpy(r.strings, texts, sizeof(texts));
    return std::string(reinterpret_cast<const char*>(&r), sizeof(r));
}
} // namespace

TEST(MiniVersionTest, ReadsTheVersionRecordOfAFile)
{
    TempDir dir;
    std::string path = (dir.path / "module").string();
    std::ofstream(path, std::ios::binary) << elfWithVersion(record(0x0804, 936));
    MiniVersion v(path.c_str());
    unsigned short file[4], product[4];
    v.getFileVersion(file);
    v.getProductVersion(product);
    EXPECT_EQ((std::vector<unsigned short>{1, 2, 3, 4}), std::vector<unsigned short>(file, file + 4));
    EXPECT_EQ((std::vector<unsigned short>{5, 6, 7, 8}), std::vector<unsigned short>(product, product + 4));
    std::uint32_t type = 0;
    EXPECT_TRUE(v.getFileType(type));
    EXPECT_EQ(1u, type);
    char text[MiniVersion::TextCapacity];
    EXPECT_TRUE(v.getCompanyName(text));
    EXPECT_STREQ("Acme", text);
    EXPECT_TRUE(v.getFileDescription(text));
    EXPECT_STREQ("Client", text);
    EXPECT_TRUE(v.getString("productname", text));
    EXPECT_STREQ("Game", text);
    EXPECT_FALSE(v.getString("Missing", text));
    EXPECT_FALSE(v.getCompanyName(nullptr));
    unsigned char fixed[52];
    EXPECT_TRUE(v.getFixedInfo(fixed));
}

TEST(MiniVersionTest, NoTranslationMeansNoTexts)
{
    TempDir dir;
    std::string path = (dir.path / "module").string();
    std::ofstream(path, std::ios::binary) << elfWithVersion(record(0, 0));
    MiniVersion v(path.c_str());
    unsigned short file[4];
    v.getFileVersion(file);
    EXPECT_EQ(4, file[3]);
    char text[MiniVersion::TextCapacity];
    v.getProductName(text);
    EXPECT_STREQ("", text);
}

TEST(MiniVersionTest, FilesWithoutARecordGiveZeros)
{
    TempDir dir;
    std::string path = (dir.path / "plain").string();
    std::ofstream(path, std::ios::binary) << "not an elf file";
    for (const char* p : {path.c_str(), "/proc/self/exe", "/no/such/file"})
    {
        MiniVersion v(p);
        EXPECT_FALSE(v.init()) << p;
        unsigned short file[4] = {9, 9, 9, 9};
        v.getFileVersion(file);
        EXPECT_EQ(0, file[0] | file[1] | file[2] | file[3]) << p;
        char text[MiniVersion::TextCapacity];
        v.getCompanyName(text);
        EXPECT_STREQ("", text) << p;
    }
}

TEST(SystemNameTest, NamesTheRunningSystem)
{
    char name[64], version[64];
    int code = -1;
    EXPECT_FALSE(Tessel::getWindowsVersion(nullptr, &code, version));
    ASSERT_TRUE(Tessel::getWindowsVersion(name, &code, version));
    struct utsname u;
    ::uname(&u);
    EXPECT_STREQ(u.sysname, name);
    EXPECT_EQ(0, code);
    unsigned major, minor, build;
    char rest;
    EXPECT_EQ(3, std::sscanf(version, "%u.%u.%u%c", &major, &minor, &build, &rest)) << version;
}
