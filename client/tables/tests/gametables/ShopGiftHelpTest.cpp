#include "TableFixture.h"
#include "client/tables/BattleHelpCfg.h"
#include "client/tables/FirstPunchCfg.h"
#include "client/tables/MediaGiftCfg.h"
#include "client/tables/ShopSystemCfg.h"
#include "client/tables/TargetAwardCfg.h"
#include "client/tables/VipCfg.h"

#include <cstdio>

namespace
{
std::vector<std::pair<int, int>> pairs(const std::vector<TableIntPair>& v)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& p : v)
        out.emplace_back(p.first, p.second);
    return out;
}

// A report file in the test folder, read back whole.
struct Report
{
    explicit Report(const std::filesystem::path& p) : path(p.string()), file(std::fopen(path.c_str(), "w")) {}
    ~Report()
    {
        if (file)
            std::fclose(file);
    }
    std::string text() const { return readAll(path); }
    std::string path;
    std::FILE* file;
};
} // namespace

using GroupThree = TableFixture;

TEST_F(GroupThree, ShopsGoodsAndExchange)
{
    std::string shops = file("ShopID.csv", "修理,id,名称,物品ID1,物品ID2,物品ID3,商店类型\n"
                                           "int,int,string,int,int,int,int\n"
                                           "1,1,a,1001,0,1003,5\n"
                                           "0,2,b\n"
                                           "0,2,c,7\n");
    std::string items = file("ShopItem.csv", "价格,ID,支付类型,价格,支付类型1,价格1,物品ID\n"
                                             "int,int,int,int,int,int,int\n"
                                             "9,10,1,50,3,8,7001\n"
                                             "9,11,7,50,2,6,7002\n"
                                             "0,10,0,1,0,2,7003\n");
    std::string exchange = file("Ex.csv", "id,n,g,s,c\nint,string,int,int,int\n7001,herb,10,5,1\n");
    Report report(dir.path / "report.txt");
    ShopSystemCfg shop;
    ASSERT_TRUE(shop.createFrom(shops.c_str(), items.c_str(), exchange.c_str(), report.file));
    const ShopRecord* one = shop.findShop(1);
    ASSERT_NE(nullptr, one);
    EXPECT_EQ((std::vector<std::int32_t>{1001, 1003}), one->goods);
    EXPECT_EQ(1, one->canRepair);
    EXPECT_EQ(5, one->shopType);
    EXPECT_EQ(0, shop.findShop(2)->shopType) << "not carried over from the row before";
    EXPECT_STREQ("c", shop.findShop(2)->name.c_str()) << "the later row of an id";

    const ShopItemRecord* ten = shop.findShopItem(10);
    ASSERT_NE(nullptr, ten);
    EXPECT_EQ(7003, ten->itemId) << "the later row of an id stays";
    EXPECT_EQ(2, ten->prices[0]) << "both price columns of type 0: the later column";
    const ShopItemRecord* eleven = shop.findShopItem(11);
    EXPECT_EQ(0, eleven->prices[1]) << "a price left of its type, and type 7, are dropped";
    EXPECT_EQ(6, eleven->prices[2]);
    EXPECT_EQ(0, eleven->prices[3]);

    ShopSystemCfg ordered;
    std::string orderedItems = file("Item2.csv", "id,支付类型,价格,支付类型1,价格1\nint,int,int,int,int\n1,1,50,3,8\n");
    ASSERT_TRUE(ordered.createFrom(shops.c_str(), orderedItems.c_str(), exchange.c_str(), nullptr));
    const std::int32_t* prices = ordered.findShopItem(1)->prices;
    EXPECT_EQ((std::vector<std::int32_t>{0, 50, 0, 8}), std::vector<std::int32_t>(prices, prices + 4));

    EXPECT_EQ(1, shop.findExchange(7001)->chivalry);
    EXPECT_EQ(nullptr, shop.findExchange(7002));
    EXPECT_EQ(nullptr, shop.findShop(3));
    std::fflush(report.file);
    EXPECT_EQ("error:[" + shops + "][ID=2]重复了!\nerror:[" + items + "][ID=10]已经重复了!\n", report.text());

    ShopSystemCfg broken;
    EXPECT_FALSE(broken.createFrom(shops.c_str(), missing().c_str(), exchange.c_str(), nullptr));
    EXPECT_NE(nullptr, broken.findShop(1)) << "the shops stay";
    EXPECT_EQ(nullptr, broken.findExchange(7001)) << "the exchange file is not read";
    EXPECT_EQ(1, log.count(missing() + " 打开失败!"));
    EXPECT_FALSE(broken.createFrom(shops.c_str(), items.c_str(), missing().c_str(), nullptr));
    EXPECT_EQ(1, log.count("YinBiYouxibiDuihuan.csv 打开失败!"));
}

TEST_F(GroupThree, VipGradesByPosition)
{
    VipCfg vip;
    ASSERT_TRUE(vip.createFrom(file("vip.csv", "每日礼包,经验buff,VIP等级,id\nstring,string,int,int\n"
                                               "3001#2;3002#1;9,11;12,5,1\n,,4,1\n,,3\n,,2\n,,1\n")
                                   .c_str(),
                               nullptr));
    EXPECT_EQ(5u, vip.getVipList().size());
    EXPECT_EQ(5, vip.getVipAt(1)->vipLevel);
    EXPECT_EQ(1, vip.getVipAt(5)->vipLevel);
    for (int position : {0, 6, -1})
        EXPECT_EQ(nullptr, vip.getVipAt(position)) << position;
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3001, 2}, {3002, 1}}), pairs(vip.getVipAt(1)->dailyGift));
    EXPECT_EQ((std::vector<std::int32_t>{11, 12}), vip.getVipAt(1)->expBuffs);
    EXPECT_TRUE(vip.getVipAt(2)->expBuffs.empty());
    EXPECT_EQ(1, vip.getVipAt(2)->vipId) << "equal ids stand side by side";
    EXPECT_EQ(0, vip.getVipAt(3)->vipId) << "not carried over from the row before";

    Report report(dir.path / "report.txt");
    EXPECT_FALSE(vip.createFrom(missing().c_str(), report.file));
    EXPECT_EQ("error:[" + missing() + "]打开失败!\n", report.text());
    EXPECT_EQ(1, log.count("[" + missing() + "]打开失败!"));
}

TEST_F(GroupThree, FirstTopUpPackages)
{
    FirstPunchCfg punch;
    ASSERT_TRUE(punch.createFrom(file("Punch.csv", "id,main,featured,extra,v\nint,string,string,string,int\n"
                                                   "1,10#1;11#2;12#3;13#4,30#1;31#1,20;21#5;22#1#9,7\n"
                                                   "2,,,1;2;3;4;5;6;7;8;9\n"
                                                   "1,99#9\n")
                                     .c_str(),
                                 nullptr));
    const FirstPunchRecord* one = punch.findPackage(1);
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(3u, one->mainItems.size()) << "only the first three groups";
    EXPECT_EQ(30, one->featuredAward.first);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{20, 1}, {21, 5}}), pairs(one->extraItems));
    EXPECT_EQ(7, one->extraValue);
    const FirstPunchRecord* two = punch.findPackage(2);
    EXPECT_EQ(7u, two->extraItems.size());
    EXPECT_EQ(0, two->featuredAward.first);
    EXPECT_EQ(nullptr, punch.findPackage(3));
}

TEST_F(GroupThree, MediaAndPrivilegeGifts)
{
    struct Case
    {
        const char* cell;
        GiftDate start, end;
    } cases[] = {{"2012#10#1;2012#10#31", {2012, 10, 1}, {2012, 10, 31}},
                 {"2012#10;2012#10#31", {0, 0, 0}, {2012, 10, 31}},
                 {"2012#1#1;2012#1#2;2013#1#1", {2012, 1, 1}, {2012, 1, 2}}};
    for (const Case& c : cases)
    {
        GiftDate start, end;
        MediaGiftCfg::parseDates(c.cell, start, end);
        EXPECT_EQ(c.start.year, start.year) << c.cell;
        EXPECT_EQ(c.start.day, start.day) << c.cell;
        EXPECT_EQ(c.end.month, end.month) << c.cell;
        EXPECT_EQ(c.end.day, end.day) << c.cell;
    }
    std::string media = file("Media.csv", "id,n,lv,d,t,a\nint,string,int,string,string,string\n"
                                          "1,first,10,2012#10#1;2012#10#31,x,5001#1;5002#3#1\n1,second\n");
    std::string privilege = file("Priv.csv", "id,n,d,t,t2,a\nint,string,string,string,string,string\n"
                                             "4,p,,a,b,5001#1#0;5002\n");
    MediaGiftCfg gifts;
    ASSERT_TRUE(gifts.createFrom(media.c_str(), privilege.c_str(), nullptr));
    EXPECT_STREQ("first", gifts.findMediaGift(1)->name.c_str());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{5001, 1}}), pairs(gifts.findMediaGift(1)->awards));
    ASSERT_EQ(1u, gifts.findPrivilegeGift(4)->awards.size());
    EXPECT_EQ(5001, gifts.findPrivilegeGift(4)->awards[0].first);
    EXPECT_EQ(nullptr, gifts.findPrivilegeGift(1));

    MediaGiftCfg half;
    EXPECT_FALSE(half.createFrom(media.c_str(), missing().c_str(), nullptr));
    EXPECT_EQ(2u, half.getMediaGiftList().size()) << "the media gifts stay";
}

TEST_F(GroupThree, TargetAwardsByKind)
{
    TargetAwardCfg targets;
    ASSERT_TRUE(targets.createFrom(file("Target.csv", "id,t,x,lv,kind,a\nint,string,string,int,int,string\n"
                                                      "1,,,10,1,7001#剑士;7002#斗士;7003#射手;7004#祭司;7005#法师\n"
                                                      "2,,,20,0,901#1;902\n"
                                                      "3,,,30,2,1#2\n")
                                       .c_str(),
                                   nullptr));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{7001, 1}, {7002, 4}, {7003, 5}, {7004, 8}, {7005, 0}}),
              pairs(targets.findTarget(1)->careerAwards));
    EXPECT_TRUE(targets.findTarget(1)->petAwards.empty());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{901, 1}}), pairs(targets.findTarget(2)->petAwards));
    EXPECT_TRUE(targets.findTarget(3)->careerAwards.empty());
    EXPECT_TRUE(targets.findTarget(3)->petAwards.empty());
}

TEST_F(GroupThree, HelpCategoriesAndEntries)
{
    BattleHelpCfg help;
    ASSERT_TRUE(help.createFrom(file("Help.csv", "c,n,lv,e,t,elv,text\nint,string,int,int,string,int,string\n"
                                                 "1,Basics,1,1,Moving,1,text A\n"
                                                 "1,x,5,2,Fighting,10,text B\n"
                                                 "3,Third,1,3,,1,t\n"
                                                 "3,Third,1,4,,1,t4\n"
                                                 "1,y,1,0,Zero,1,z\n")
                                    .c_str(),
                                nullptr));
    const BattleHelpCategory* one = help.findCategory(1);
    ASSERT_NE(nullptr, one);
    EXPECT_STREQ("Basics", one->name.c_str());
    EXPECT_EQ(1, one->minLevel);
    EXPECT_STREQ("text A", one->text.c_str());
    EXPECT_EQ(2u, one->entries.size());
    EXPECT_EQ(10, help.findEntry(1, 2)->minLevel);
    EXPECT_EQ(nullptr, help.findEntry(3, 3)) << "a first row without a title adds no entry";
    EXPECT_NE(nullptr, help.findEntry(3, 4)) << "a later row adds it whatever its title";
    EXPECT_EQ(nullptr, help.findEntry(7, 1));

    Report report(dir.path / "report.txt");
    EXPECT_FALSE(help.createFrom(missing().c_str(), report.file));
    EXPECT_EQ("error:[BattleHelp.csv]打开失败!\n", report.text());
}
