// Log-in road scenarios against arbitrary text: a parse that succeeds keeps every
// value in the ranges the road's records can carry, and parses the same way twice.
#include "standin/LoginRoadScenario.h"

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
        std::fprintf(stderr, "log-in road scenario: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Standin::LoginRoadScenario a, b;
    int lineA = 0, lineB = 0;
    const bool okA = a.parse(text, &lineA);
    const bool okB = b.parse(text, &lineB);
    check(okA == okB && (okA || lineA == lineB), "two parses differ");
    if (!okA)
    {
        check(a.lines.empty() && a.characters.empty(), "a failed parse keeps settings");
        return 0;
    }
    check(a.lines.size() < 256 && a.characters.size() < 256, "more entries than a count byte holds");
    check(a.version.size() < 64 && a.resumeLine.size() < 64, "text longer than its field");
    for (const auto& line : a.lines)
        check(line.name.size() < 64 && line.players >= 0 && line.maxPlayers >= 0, "line out of range");
    check(a.dropSeconds >= 0 && a.dropSeconds <= 3600, "drop out of range");
    return 0;
}
