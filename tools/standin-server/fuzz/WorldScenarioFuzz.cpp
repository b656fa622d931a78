// World scenarios against arbitrary text: a parse that succeeds builds records
// of the sizes the client reads, and parses the same way twice.
#include "standin/WorldScenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "world scenario: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Standin::WorldScenario a, b;
    int lineA = 0, lineB = 0;
    const bool okA = a.parse(text, &lineA);
    const bool okB = b.parse(text, &lineB);
    check(okA == okB && (okA || lineA == lineB), "two parses differ");
    if (!okA)
    {
        check(a.entities.empty() && a.timed.empty(), "a failed parse keeps settings");
        return 0;
    }
    for (const Standin::Bytes& record : a.entities)
    {
        const std::size_t fixed = record.empty() ? 0 : record[0] == 1 ? 112 : record[0] == 2 ? 132
                                                     : record[0] == 3 ? 151 : record[0] == 4 ? 76 : 0;
        check(fixed != 0 && record.size() == fixed, "record of a wrong size");
    }
    for (const auto& t : a.timed)
    {
        const bool entity = t.message.size() >= 6 && (t.message[0] == 0 || t.message[0] == 2);
        // The region change: module 12, the head field and the 47-byte record.
        const bool region = t.message.size() == 2 + 4 + 47 && t.message[0] == 12 && t.message[6] == 6;
        check(entity || region, "timed message without its head");
        // A map change: module 0, sub 11 and five 32-bit fields, the direction 0..7.
        if (t.message.size() >= 2 && t.message[0] == 0 && t.message[1] == 11)
            check(t.message.size() == 22 && t.message[18] <= 7 && t.message[19] == 0, "map change of a wrong form");
    }
    check(a.mainPlayerRecord(std::string(30, 'n')).size() == 589, "main player record of a wrong size");
    return 0;
}
