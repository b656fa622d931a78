#include "../event/LogCapture.h"
#include "tessel/stream/iStreambuffer.h"
#include "tessel/stream/oStreambuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Tessel;

namespace
{
#pragma pack(push, 1)
// A 21-byte name request: operation byte and a 20-byte name array.
struct NameRequest
{
    std::uint8_t op;
    char name[20];
};
// A 13-byte record with mixed widths.
struct Mixed
{
    std::uint8_t kind;
    std::int32_t id;
    std::uint16_t count;
    float scale;
    std::int16_t delta;
};
#pragma pack(pop)
static_assert(sizeof(NameRequest) == 21, "packed");
static_assert(sizeof(Mixed) == 13, "packed");
} // namespace

TEST(Streambuffer, FieldsRoundTripByteForByte)
{
    std::uint8_t buffer[128];
    oStreambuffer out(buffer, sizeof(buffer));
    NameRequest request{7, {}};
    std::strcpy(request.name, "\xd5\xc5\xc8\xfd"); // GBK text in a fixed array
    const Mixed mixed{3, -123456, 0xBEEF, 2.5f, -2};
    out << std::uint8_t(0xAB) << std::int8_t(-1) << std::uint16_t(0x1234) << std::int16_t(-2)
        << std::uint32_t(0xDEADBEEF) << std::int32_t(-3) << std::uint64_t(0x0102030405060708ULL)
        << std::int64_t(-4) << 1.25f << request << mixed;
    out.write("ab", 3);
    ASSERT_EQ(out.state(), 0u);

    const std::vector<std::uint8_t> expected = {
        0xAB, 0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE, 0xFD, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06,
        0x05, 0x04, 0x03, 0x02, 0x01, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xA0, 0x3F};
    ASSERT_EQ(out.pos(), expected.size() + 21 + 13 + 3);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + expected.size()), expected);
    const std::uint8_t* rec = buffer + expected.size();
    EXPECT_EQ(rec[0], 7);
    EXPECT_EQ(std::memcmp(rec + 1, "\xd5\xc5\xc8\xfd\0\0", 6), 0);
    const std::uint8_t mixedBytes[13] = {3,    0xC0, 0x1D, 0xFE, 0xFF, 0xEF, 0xBE,
                                         0x00, 0x00, 0x20, 0x40, 0xFE, 0xFF};
    EXPECT_EQ(std::memcmp(rec + 21, mixedBytes, 13), 0);

    iStreambuffer in(buffer, out.pos());
    std::uint8_t u8;
    std::int8_t i8;
    std::uint16_t u16;
    std::int16_t i16;
    std::uint32_t u32;
    std::int32_t i32;
    std::uint64_t u64;
    std::int64_t i64;
    float f;
    NameRequest r2;
    Mixed m2;
    const char* text = nullptr;
    in >> u8 >> i8 >> u16 >> i16 >> u32 >> i32 >> u64 >> i64 >> f >> r2 >> m2 >> text;
    EXPECT_EQ(in.state(), 1u);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(i8, -1);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -3);
    EXPECT_EQ(u64, 0x0102030405060708ULL);
    EXPECT_EQ(i64, -4);
    EXPECT_EQ(f, 1.25f);
    EXPECT_EQ(std::memcmp(&r2, &request, sizeof(r2)), 0);
    EXPECT_EQ(std::memcmp(&m2, &mixed, sizeof(m2)), 0);
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(text, reinterpret_cast<const char*>(buffer + out.pos() - 3));
}

TEST(Streambuffer, WritingPastTheEndFailsAndLogs)
{
    std::uint8_t buffer[4];
    oStreambuffer out(buffer, 4);
    out << std::uint32_t(1);
    EXPECT_EQ(out.state(), 1u);
    LogCapture log;
    out << std::uint8_t(2);
    EXPECT_EQ(out.state(), 3u);
    EXPECT_EQ(out.pos(), 4u);
    EXPECT_EQ(log.count("oStreambuffer << overflow _bufSize = 4  _pos =4 inPutLen = 1"), 1);

    // Each write checks only its own room.
    std::uint8_t big[256];
    oStreambuffer partly(big, 256);
    partly.write(big, 250);
    partly << std::uint64_t(0);
    EXPECT_EQ(partly.state(), 3u);
    partly << std::uint16_t(0);
    EXPECT_EQ(partly.pos(), 252u);
    EXPECT_EQ(partly.state(), 3u);

    oStreambuffer empty(nullptr, 0);
    empty << std::uint8_t(1);
    EXPECT_EQ(empty.state(), 3u);
}

TEST(Streambuffer, RawWritesAndReadsCheckTheirArguments)
{
    std::uint8_t buffer[8];
    struct Case
    {
        const void* src;
        std::uint32_t length;
        std::uint32_t state;
    };
    for (const Case& c : {Case{nullptr, 4, 6}, Case{buffer, 0, 6}, Case{buffer, 9, 3}})
    {
        oStreambuffer out(buffer, 8);
        LogCapture log;
        out.write(c.src, c.length);
        EXPECT_EQ(out.state(), c.state) << c.length;
        EXPECT_EQ(out.pos(), 0u);
        EXPECT_EQ(log.total(), 0);

        iStreambuffer in(buffer, 8);
        in.read(const_cast<void*>(c.src), c.length);
        EXPECT_EQ(in.state(), c.state) << c.length;
        EXPECT_EQ(in.pos(), 0u);
    }
}

TEST(Streambuffer, ShortPayloadsAreNeverReadPast)
{
    // The payload sits at the end of a larger array whose tail must stay unread.
    std::uint8_t memory[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    iStreambuffer one(memory, 1);
    std::uint16_t messageId = 0xAAAA;
    LogCapture log;
    one >> messageId;
    EXPECT_EQ(messageId, 0xAAAA);
    EXPECT_EQ(one.state(), 3u);
    EXPECT_EQ(log.count("iStreambuffer >> overflow _bufSize = 1  _pos =0 inPutLen = 2"), 1);

    iStreambuffer exact(memory, 2);
    exact >> messageId;
    EXPECT_EQ(messageId, 0x2211);
    EXPECT_EQ(exact.state(), 1u);
    EXPECT_TRUE(exact.good());
    EXPECT_EQ(exact.remaining(), 0u);

    iStreambuffer three(memory, 3);
    std::uint32_t wide = 0;
    three >> wide;
    EXPECT_EQ(wide, 0u);
    std::uint8_t b = 0;
    three >> b >> messageId;
    EXPECT_EQ(b, 0x11);
    EXPECT_EQ(messageId, 0x3322);
}

TEST(Streambuffer, TextsReadInPlace)
{
    const char payload[] = {'x', 'a', 'b', 0, 'c'};
    iStreambuffer in(payload, sizeof(payload));
    std::uint8_t x;
    in >> x;
    const char* text = nullptr;
    in >> text;
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(in.pos(), 4u);
    EXPECT_EQ(in.state(), 0u);
    const char* again = text;
    in >> again;
    EXPECT_EQ(again, text);
    EXPECT_EQ(in.pos(), 4u);
    EXPECT_EQ(in.state(), 5u);

    iStreambuffer done(payload, 1);
    done >> x;
    done >> text;
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(done.state(), 3u);
}
