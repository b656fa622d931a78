// World scenarios against arbitrary text: a parse that succeeds builds records
// of the sizes the client reads, and parses the same way twice.
#include "standin/WorldScenario.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <algorithm>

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
        // Players and NPCs carry an 8-byte movement section after their fixed part; logic
        // objects an empty logic-object section.
        const std::size_t fixed = record.empty() ? 0 : record[0] == 1 ? 120 : record[0] == 2 ? 140
                                                     : record[0] == 3 ? 151 : record[0] == 4 ? 80 : 0;
        check(fixed != 0 && record.size() == fixed, "record of a wrong size");
    }
    for (const auto& t : a.timed)
    {
        const bool entity = t.message.size() >= 6 && (t.message[0] == 0 || t.message[0] == 2 || t.message[0] == 8);
        // The region change: module 12, the head field and the 47-byte record.
        const bool region = t.message.size() == 2 + 4 + 47 && t.message[0] == 12 && t.message[6] == 6;
        check(entity || region, "timed message without its head");
        // A server path holds exactly the points it announces.
        if (entity && t.message[0] == 2 && t.message[1] == 1 && t.message.size() >= 12 &&
            (t.message[6] == 1 || t.message[6] == 8))
            check(t.message.size() == 12u + 4u * t.message[11], "server path of a wrong size");
        // A map change: module 0, sub 11 and five 32-bit fields, the direction 0..7.
        if (t.message.size() >= 2 && t.message[0] == 0 && t.message[1] == 11)
            check(t.message.size() == 22 && t.message[18] <= 7 && t.message[19] == 0, "map change of a wrong form");
    }
    for (const auto& grid : a.grids)
        check(!grid.second.empty(), "grid line without a file");
    check(a.mainPlayerRecord(std::string(30, 'n')).size() == 605, "main player record of a wrong size");
    // The operate check on the input's own bytes as a request, and on a well-formed one.
    std::vector<Standin::Bytes> replies;
    std::string problem;
    const Standin::Bytes raw(data, data + std::min<std::size_t>(size, 64));
    if (a.answerOperate(raw, replies, problem))
        check(raw.size() == 11 && replies.size() <= 17, "an odd request was answered");
    for (const Standin::WorldScenario::Operable& o : a.operables)
    {
        Standin::Bytes request{8, 41, 1};
        for (int i = 0; i < 4; ++i)
            request.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(o.handle) >> (8 * i)));
        for (int i = 0; i < 4; ++i)
            request.push_back(static_cast<std::uint8_t>(
                static_cast<std::uint32_t>(Standin::WorldScenario::MainPlayerHandle) >> (8 * i)));
        if (a.answerOperate(request, replies, problem))
            check(replies.size() == o.kinds.size(), "an answer of other kinds");
    }
    return 0;
}
