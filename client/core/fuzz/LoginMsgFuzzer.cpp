// The login road's readers against arbitrary payloads. Byte 0 picks the reader,
// the rest is the payload. Every entry read must be the bytes at its place, and
// texts never come from outside their field.
#include "client/core/login/LoginCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
void check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "login messages: %s\n", what);
        std::abort();
    }
}

void checkEntries(const std::vector<ServerLineEntry>& lines, const std::uint8_t* payload, std::size_t size,
                  std::size_t first)
{
    check(lines.empty() || first + lines.size() * sizeof(ServerLineEntry) <= size, "entry past the payload");
    for (std::size_t i = 0; i < lines.size(); ++i)
        check(std::memcmp(&lines[i], payload + first + i * sizeof(ServerLineEntry), sizeof(ServerLineEntry)) == 0,
              "entry differs from its bytes");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const std::uint8_t* payload = data + 1;
    const std::size_t length = size - 1;
    const auto len = static_cast<std::int32_t>(length);
    switch (data[0] % 8)
    {
    case 0:
    {
        LoginCodec::SessionCheck out;
        if (LoginCodec::readSessionCheck(payload, len, out))
        {
            check(length >= 113, "short session check accepted");
            check(out.lineServerName.size() <= 64, "line server name past its field");
            check(out.lines.size() <= (length > 113 ? payload[113] : 0), "more entries than counted");
            checkEntries(out.lines, payload, length, 114);
        }
        break;
    }
    case 1:
    {
        LineChoiceReply reply;
        check(LoginCodec::readLineChoiceReply(payload, len, reply) == (length == 72), "reply length rule");
        break;
    }
    case 2:
    {
        LoginCodec::LineLoginResult out;
        if (LoginCodec::readLineLoginResult(payload, len, out))
            check(out.text.size() + 2 <= length, "refusal text past the payload");
        break;
    }
    case 3:
    {
        LoginCodec::ChangeLineReply out;
        if (LoginCodec::readChangeLineReply(payload, len, out))
            check(out.name.size() <= 64 && length >= 65, "change-line reply");
        break;
    }
    case 4:
    {
        std::string address;
        if (LoginCodec::readDuplicateLogin(payload, len, address))
            check(address.size() <= 16, "address past its field");
        break;
    }
    case 5:
    {
        std::vector<ServerLineEntry> lines;
        LoginCodec::readLineList(payload, len, lines);
        checkEntries(lines, payload, length, 4);
        break;
    }
    case 6:
        check(LoginCodec::readText(payload, len).size() <= length, "text past the payload");
        break;
    default:
    {
        LoginCodec::ExtraData extra;
        check(LoginCodec::readExtraData(payload, len, extra) == (length >= 37), "extra data length rule");
        break;
    }
    }
    return 0;
}
