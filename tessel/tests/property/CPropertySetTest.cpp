#include "../support/TableTestSupport.h"
#include "tessel/property/CPropertySet.h"

#include <gtest/gtest.h>

#include <cstring>

using Tessel::CPropertySet;

TEST(CPropertySetTest, KeysUpTo2047)
{
    LogCapture log;
    CPropertySet set;
    set.setInt(2047, 1);
    EXPECT_EQ(2048u, set.size());
    EXPECT_EQ(1, set.getInt(2047, 0));
    set.setInt(2048, 1);
    set.setString(5000, "x");
    EXPECT_EQ(2048u, set.size());
    EXPECT_EQ(1, log.count("CPropertySet::setInt() key=2048: too large."));
    EXPECT_EQ(1, log.count("CPropertySet::setString() key=5000: too large"));
}

TEST(CPropertySetTest, SlotsKeepTheirFirstType)
{
    LogCapture log;
    CPropertySet set;
    set.setInt(3, 7);
    set.setFloat(3, 1.5f);
    EXPECT_EQ(1, log.count("CPropertySet::setFloat() type != dtFloat,key=3,type=dtInt"));
    EXPECT_EQ(7, set.getInt(3, 0));

    set.setFloat(4, 2.5f);
    EXPECT_EQ(-1, set.getInt(4, -1));
    EXPECT_EQ(1, log.count("CPropertySet key[4]") );
    EXPECT_EQ(1, log.count("(1,dtFloat)"));
    EXPECT_EQ(2.5f, set.getFloat(4, 0));

    log.clear();
    EXPECT_EQ(-1, set.getInt(100, -1)) << "beyond the end";
    EXPECT_EQ(-1, set.getInt(0, -1)) << "an empty slot";
    EXPECT_EQ(0, log.total());

    set.setInt64(9, -(1LL << 40));
    set.setInt64(9, 1LL << 41);
    EXPECT_EQ(1LL << 41, set.getInt64(9, 0));
    set.setString(10, nullptr);
    EXPECT_EQ(1, log.count("setString"));
    EXPECT_STREQ("d", set.getString(10, "d"));
}

TEST(CPropertySetTest, TextBlocksGrowButNeverShrink)
{
    CPropertySet set;
    set.setString(1, "0123456789"); // 11 bytes: a block of 16
    const char* first = set.getString(1, nullptr);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(16, reinterpret_cast<const std::uint16_t*>(first)[-2]);
    set.setString(1, "0123456789ab"); // 13 bytes: a new block of 24
    const char* second = set.getString(1, nullptr);
    EXPECT_STREQ("0123456789ab", second);
    EXPECT_EQ(24, reinterpret_cast<const std::uint16_t*>(second)[-2]);
    set.setString(1, "hello");
    EXPECT_EQ(second, set.getString(1, nullptr)) << "a shorter text reuses the block";
    EXPECT_STREQ("hello", set.getString(1, nullptr));

    std::string tooLong(CPropertySet::MaxValueLength, 'x');
    set.setString(1, tooLong.c_str());
    EXPECT_STREQ("hello", set.getString(1, nullptr)) << "an over-long text is refused";
}

TEST(CPropertySetTest, CustomBytes)
{
    CPropertySet set;
    const unsigned char bytes[] = {1, 2, 3, 4, 5, 6};
    set.setCustom(2, bytes, sizeof(bytes));
    unsigned char small[4] = {};
    EXPECT_EQ(4u, set.getCustom(2, small, sizeof(small)));
    EXPECT_EQ(0, std::memcmp(bytes, small, 4));
    unsigned char big[16] = {};
    EXPECT_EQ(6u, set.getCustom(2, big, sizeof(big)));
    EXPECT_EQ(0u, set.getCustom(2, nullptr, 4));
    EXPECT_EQ(0u, set.getCustom(3, big, sizeof(big)));
}

TEST(CPropertySetTest, ClearReleasesEverything)
{
    CPropertySet set;
    set.setInt(0, 1);
    set.setFloat(1, 2.0f);
    set.setString(2, "text");
    set.setCustom(3, "ab", 2);
    set.setInt64(4, 5);
    set.clear();
    EXPECT_EQ(0u, set.size());
    set.setFloat(0, 3.0f);
    EXPECT_EQ(3.0f, set.getFloat(0, 0)) << "cleared slots take a new type";
    CPropertySet moved(std::move(set));
    EXPECT_EQ(3.0f, moved.getFloat(0, 0));
}
