// Runs a fuzz target without libFuzzer: every file of the given corpus folders
// (or files), then a bounded number of seeded mutations of them.
//   prog [--runs=N] [--seed=S] [--max-len=L] corpus...
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace
{
using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void mutate(Bytes& b, std::mt19937& rng, std::size_t maxLen)
{
    std::uniform_int_distribution<int> kind(0, 5);
    int rounds = 1 + static_cast<int>(rng() % 4);
    for (int r = 0; r < rounds; ++r)
    {
        switch (kind(rng))
        {
        case 0: // flip a bit
            if (!b.empty())
                b[rng() % b.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
            break;
        case 1: // random byte
            if (!b.empty())
                b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
            break;
        case 2: // insert bytes
            if (b.size() < maxLen)
            {
                std::size_t at = b.empty() ? 0 : rng() % (b.size() + 1);
                std::size_t n = 1 + rng() % 8;
                for (std::size_t i = 0; i < n && b.size() < maxLen; ++i)
                    b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(rng()));
            }
            break;
        case 3: // erase a run
            if (!b.empty())
            {
                std::size_t at = rng() % b.size();
                std::size_t n = 1 + rng() % std::min<std::size_t>(16, b.size() - at);
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
            }
            break;
        case 4: // interesting values
            if (b.size() >= 4)
            {
                static const std::uint32_t vals[] = {0, 1, 0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
                std::uint32_t v = vals[rng() % (sizeof vals / sizeof vals[0])];
                std::size_t at = rng() % (b.size() - 3);
                std::memcpy(&b[at], &v, 4);
            }
            break;
        default: // truncate
            if (!b.empty())
                b.resize(rng() % b.size());
            break;
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    long runs = 0;
    unsigned seed = 12345;
    std::size_t maxLen = 1 << 16;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        if (a.rfind("--runs=", 0) == 0)
            runs = std::strtol(a.c_str() + 7, nullptr, 10);
        else if (a.rfind("--seed=", 0) == 0)
            seed = static_cast<unsigned>(std::strtoul(a.c_str() + 7, nullptr, 10));
        else if (a.rfind("--max-len=", 0) == 0)
            maxLen = std::strtoul(a.c_str() + 10, nullptr, 10);
        else if (std::filesystem::is_directory(a))
        {
            for (auto& e : std::filesystem::recursive_directory_iterator(a))
                if (e.is_regular_file())
                    corpus.push_back(readFile(e.path()));
        }
        else if (std::filesystem::is_regular_file(a))
            corpus.push_back(readFile(a));
        else
        {
            std::fprintf(stderr, "fuzz: no such corpus %s\n", a.c_str());
            return 2;
        }
    }
    for (auto& c : corpus)
        LLVMFuzzerTestOneInput(c.data(), c.size());
    if (corpus.empty())
        corpus.emplace_back();

    std::mt19937 rng(seed);
    for (long i = 0; i < runs; ++i)
    {
        Bytes b = corpus[rng() % corpus.size()];
        mutate(b, rng, maxLen);
        LLVMFuzzerTestOneInput(b.data(), b.size());
    }
    std::printf("fuzz: %zu corpus inputs and %ld mutations ran\n", corpus.size(), runs);
    return 0;
}
