#include "client/core/cipher/DesEncrypter.h"
#include "standin/Frame.h"
#include "standin/Script.h"

#include <gtest/gtest.h>

using Standin::Bytes;

TEST(StandinScript, ParsesCommandsAndRefusesBadLines)
{
    Standin::Script s;
    ASSERT_TRUE(s.parse("# greeting\nsend 02 4e\n\nraw 0400000002\nsleep 5\nexpect 2\nreset\n"));
    ASSERT_EQ(s.getSteps().size(), 5u);
    EXPECT_EQ(s.getSteps()[0].command, "send");
    EXPECT_EQ(s.getSteps()[0].bytes, (Bytes{0x02, 0x4E}));
    EXPECT_EQ(s.getSteps()[1].bytes, (Bytes{0x04, 0x00, 0x00, 0x00, 0x02}));
    EXPECT_EQ(s.getSteps()[3].number, 2);

    const std::pair<const char*, int> bad[] = {{"send 0\n", 1}, {"close\nsend zz\n", 2}, {"sleep\n", 1},
                                               {"jump 3\n", 1}, {"send\n", 1}};
    for (auto& b : bad)
    {
        int line = 0;
        EXPECT_FALSE(s.parse(b.first, &line)) << b.first;
        EXPECT_EQ(line, b.second) << b.first;
        EXPECT_TRUE(s.getSteps().empty());
    }
}

TEST(StandinFrame, FramesAndReadsBackWithAndWithoutTheCipher)
{
    DesEncrypter des;
    const std::uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    des.setKey(key, 8);
    for (DesEncrypter* cipher : {static_cast<DesEncrypter*>(nullptr), &des})
    {
        Bytes a = {0x02, 0x4E}, b(21, 0x33);
        Bytes wire = Standin::Frame::build(a, cipher);
        Bytes wb = Standin::Frame::build(b, cipher);
        EXPECT_EQ(Bytes(wb.begin(), wb.begin() + 4), (Bytes{23, 0, 0, 0}));
        EXPECT_EQ(wb.back(), 0x33); // the tail beyond whole blocks stays plain
        wire.insert(wire.end(), wb.begin(), wb.end());

        Standin::FrameReader reader(cipher);
        Bytes got;
        reader.feed(wire.data(), 3);
        EXPECT_FALSE(reader.next(got));
        reader.feed(wire.data() + 3, wire.size() - 3);
        ASSERT_TRUE(reader.next(got));
        EXPECT_EQ(got, a);
        ASSERT_TRUE(reader.next(got));
        EXPECT_EQ(got, b);
        EXPECT_FALSE(reader.next(got));
    }
    Standin::FrameReader reader;
    Bytes bad = Standin::Frame::buildRaw(2, {});
    reader.feed(bad.data(), bad.size());
    Bytes got;
    EXPECT_FALSE(reader.next(got));
    EXPECT_TRUE(reader.failed());
}
