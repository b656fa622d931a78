// The stand-in server's readers: a scenario script, and the client's frames as the
// server cuts them. Every message a script sends must frame and cut back to itself.
// Input: byte 0 bit 0 chooses the reader; the rest is the script text or the stream.
#include "standin/Frame.h"
#include "standin/Script.h"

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
        std::fprintf(stderr, "standin script: %s\n", what);
        std::abort();
    }
}

void script(const std::uint8_t* data, std::size_t size)
{
    Standin::Script s;
    int errorLine = 0;
    if (!s.parse(std::string(reinterpret_cast<const char*>(data), size), &errorLine))
    {
        check(errorLine > 0 && s.getSteps().empty(), "a refused script keeps steps or names no line");
        return;
    }
    for (const Standin::Script::Step& step : s.getSteps())
    {
        if (step.command != "send" && step.command != "raw")
            continue;
        check(!step.bytes.empty(), "a message without bytes");
        Standin::Bytes again;
        check(Standin::Script::parseHex(Standin::Script::toHex(step.bytes), again) && again == step.bytes,
              "hex does not read back");
        if (step.command != "send" || step.bytes.size() + 2 > Standin::Frame::MaxLengthField)
            continue;
        Standin::Bytes wire = Standin::Frame::build(step.bytes);
        Standin::FrameReader reader;
        reader.feed(wire.data(), wire.size());
        Standin::Bytes payload;
        check(reader.next(payload) && payload == step.bytes && !reader.next(payload) && !reader.failed(),
              "a framed message does not cut back to itself");
    }
}

void frames(const std::uint8_t* data, std::size_t size)
{
    Standin::FrameReader reader;
    // Fed in uneven pieces, as a socket delivers them.
    std::size_t at = 0;
    for (std::size_t step = 1; at < size; step = step * 3 % 61 + 1)
    {
        std::size_t n = step < size - at ? step : size - at;
        reader.feed(data + at, n);
        at += n;
        Standin::Bytes payload;
        while (reader.next(payload))
            check(!payload.empty() && payload.size() + 2 <= Standin::Frame::MaxLengthField, "a payload out of bounds");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] & 1)
        frames(data + 1, size - 1);
    else
        script(data + 1, size - 1);
    return 0;
}
