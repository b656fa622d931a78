// packer: writes PK and MPK packages.
//   packer pk  OUT.pk  [codec options] ENTRY...
//   packer mpk OUT.mpk [codec options] [--chunk-version N] [--local-copies] ENTRY...
// ENTRY is [plain:|lzma:|snappy:]SOURCE[=NAME]: the file SOURCE stored under NAME (its
// own path by default), plain unless a compression is given. Codec options --seed,
// --magic0 and --magic1 must match the client's archive options (defaults: the
// engine's).
#include "engine/core/codec/FalmoreCodec.h"
#include "packer/PackageWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
int usage()
{
    std::fprintf(stderr,
                 "usage: packer pk|mpk OUTPUT [--seed N] [--magic0 N] [--magic1 N] [--chunk-version N] "
                 "[--local-copies] [plain:|lzma:|snappy:]SOURCE[=NAME]...\n");
    return 2;
}

bool parseNumber(const char* text, unsigned long long maximum, unsigned long long& value)
{
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text, &end, 0);
    return errno == 0 && end != text && *end == '\0' && value <= maximum && text[0] != '-';
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string kind = argv[1];
    const std::string output = argv[2];
    if (kind != "pk" && kind != "mpk")
        return usage();

    Ogre::PackageCodecSettings settings;
    unsigned long long chunkVersion = 2;
    bool localCopies = false;
    int first = 3;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first)
    {
        const std::string option = argv[first];
        if (option == "--local-copies")
        {
            localCopies = true;
            continue;
        }
        unsigned long long value = 0;
        if (first + 1 >= argc)
            return usage();
        const char* text = argv[++first];
        if (option == "--seed" && parseNumber(text, 0xFFFFFFFFull, value))
            settings.seed = static_cast<std::uint32_t>(value);
        else if (option == "--magic0" && parseNumber(text, 0xFFull, value))
            settings.magicXor0 = static_cast<std::uint8_t>(value);
        else if (option == "--magic1" && parseNumber(text, 0xFFull, value))
            settings.magicXor1 = static_cast<std::uint8_t>(value);
        else if (option == "--chunk-version" && parseNumber(text, 0xFFFFull, value))
            chunkVersion = value;
        else
            return usage();
    }

    Ogre::FalmoreCodec codec(settings);
    Korv::PackageWriter writer;
    std::string error;
    for (int i = first; i < argc; ++i)
    {
        std::string entry = argv[i];
        std::uint8_t compression = Korv::PackageWriter::PLAIN;
        for (const auto& prefix : {std::make_pair("plain:", Korv::PackageWriter::PLAIN),
                                   std::make_pair("lzma:", Korv::PackageWriter::LZMA),
                                   std::make_pair("snappy:", Korv::PackageWriter::SNAPPY)})
        {
            if (entry.compare(0, std::strlen(prefix.first), prefix.first) == 0)
            {
                compression = prefix.second;
                entry.erase(0, std::strlen(prefix.first));
                break;
            }
        }
        const std::size_t equals = entry.find('=');
        const std::string source = entry.substr(0, equals);
        const std::string name = equals == std::string::npos ? source : entry.substr(equals + 1);
        if (!writer.addFile(name, source, compression, &error))
        {
            std::fprintf(stderr, "packer: %s\n", error.c_str());
            return 1;
        }
    }
    const bool written = kind == "pk" ? writer.writePK(output, &error)
                                      : writer.writeMPK(output, static_cast<std::uint16_t>(chunkVersion), &error) &&
                                            (!localCopies || writer.writeLocalCopies(output, &error));
    if (!written)
    {
        std::fprintf(stderr, "packer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
