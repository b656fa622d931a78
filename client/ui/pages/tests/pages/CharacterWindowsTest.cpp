// The character selection and creation windows on a table GUI, fake tables and a
// display layer whose models write down what is done to them.
#include "FakeDisplay.h"
#include "PageFixture.h"

#include "client/entity/IModelCfg.h"
#include "client/item/ItemCfgRecord.h"
#include "client/item/ItemSuitRecord.h"
#include "client/item/ModelQueryRecord.h"
#include "client/pages/CharacterModels.h"
#include "client/pages/SuitWeapon.h"
#include "client/tables/ICameraPosInfoCfg.h"
#include "client/tables/ICareerInfoWhenCreateCfg.h"
#include "client/tables/IDifferentWeaponCfg.h"
#include "client/tables/IRaceCfg.h"
#include "tessel/string/StringUtil.h"
#include "tessel/cfgreader/IniConfig.h"
#include "tessel/timer/CTimeAxisProxy.h"

#include <cmath>

using ::testing::Return;

namespace
{
class FakeRaces : public IRaceCfg
{
public:
    FakeRaces()
    {
        for (int id : {1, 2, 3, 4})
        {
            RaceRecord r;
            r.raceId = id;
            r.listGroup = id >= 3 ? 1 : 0;
            r.headImage = ("RaceHead/R" + std::to_string(id)).c_str();
            r.createHeadImage = ("CreateHead/R" + std::to_string(id)).c_str();
            r.createPictureFile = ("race" + std::to_string(id) + ".png").c_str();
            races.push_back(r);
        }
    }
    const RaceRecord* findRace(std::int32_t id) override
    {
        for (const RaceRecord& r : races)
            if (r.raceId == id)
                return &r;
        return races.empty() ? nullptr : &races[0];
    }
    const std::vector<RaceRecord>& getAllRaces() override { return races; }
    std::vector<RaceRecord> races;
};

class FakeCareers : public ICareerInfoWhenCreateCfg
{
public:
    const CareerCreateInfo* findCareer(std::int32_t id) override
    {
        info.careerId = id;
        info.careerIntro = ("intro" + std::to_string(id)).c_str();
        return &info;
    }
    bool load() override { return true; }
    CareerCreateInfo info;
};

class FakeWeapons : public IDifferentWeaponCfg
{
public:
    FakeWeapons()
    {
        race.raceId = 3;
        race.idleAction = "idle03";
        race.weapons[4][1] = "axe03";
        race.attackActions[4][1] = "attack_axe";
        race.standActions[4][1] = {"stand_axe", "stand_axe2"};
    }
    bool LoadCfg() override { return true; }
    const RaceWeaponRecord* findRace(std::int32_t id) override { return id == 3 ? &race : nullptr; }
    RaceWeaponRecord race;
};

class FakeCameras : public ICameraPosInfoCfg
{
public:
    FakeCameras()
    {
        for (int i = 0; i < 4; ++i)
            record.selectPlaces[i].position = TableVector3{-150.0f + 100 * i, 0, 0};
        record.selectPlaces[0].direction = TableVector3{0, 0, 1};
        record.createActorPosition = TableVector3{0, 5, 0};
    }
    const LandCameraRecord* findScheme(std::int32_t) override { return &record; }
    bool load() override { return true; }
    LandCameraRecord record;
};

class FakeModelTable : public IModelCfg
{
public:
    ModelCfgRecord query(std::int32_t id) override
    {
        ModelCfgRecord r;
        r.id = id;
        r.texts[0] = ("model" + std::to_string(id)).c_str();
        return r;
    }
};

class FakeItems : public ::testing::NiceMock<MockItemManager>
{
public:
    bool getItemSuit(std::int32_t id, ItemSuitRecord* out) override
    {
        if (id != 7)
            return false;
        if (fillSuit)
            out->firstLevelWeapons[10] = "suit_bow";
        return true;
    }
    const ItemCfgRecord* getItemCfg(std::int32_t id) override { return id == 500 ? &weapon : nullptr; }
    bool getEquipArtModel(std::int32_t id, ModelQueryRecord* out) override
    {
        if (id != 60)
            return false;
        out->bindName = "weapon";
        out->modelName = "plain_bow";
        out->effectNames = {"glow"};
        return true;
    }
    ItemCfgRecord weapon{500, 60, 5, 7};
    bool fillSuit = true;
};

struct Character
{
    std::int64_t id;
    const char* name;
};
} // namespace

class CharacterWindowsTest : public PageFixture
{
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        ON_CALL(reg.tables, getRaceCfg()).WillByDefault(Return(&races));
        ON_CALL(reg.tables, getCareerInfoWhenCreateCfg()).WillByDefault(Return(&careers));
        ON_CALL(reg.tables, getDifferentWeaponCfg()).WillByDefault(Return(&weapons));
        ON_CALL(reg.tables, getCameraPosInfoCfg()).WillByDefault(Return(&cameras));
        ON_CALL(reg.world, getDisplayLayer()).WillByDefault(Return(&display));
        reg.provider.services().modelCfg = &modelTable;
        reg.provider.services().itemManager = &items;
        reg.provider.services().mainPlayerProvider = nullptr;
        context.setCtrlQuery([this] { return ctrl; });
        history = folder.path() + "/ActorSelectHistory.ini";
    }

    // The list message of these characters (race 1, career 1, level 10 + index).
    static Bytes list(const std::vector<Character>& characters)
    {
        Bytes b{static_cast<std::uint8_t>(characters.size())};
        for (std::size_t i = 0; i < characters.size(); ++i)
        {
            CharacterRecord r{};
            r.characterId = characters[i].id;
            const std::u16string name = Tessel::StringUtil::gbkToUtf16(std::string(characters[i].name));
            std::memcpy(reinterpret_cast<std::uint8_t*>(&r) + offsetof(CharacterRecord, name), name.data(),
                        std::min<std::size_t>(name.size(), 16) * sizeof(char16_t));
            r.raceId = 1;
            r.career = 1;
            r.level = static_cast<std::uint8_t>(10 + i);
            r.weaponItemId = 500;
            r.suitId = 7;
            r.suitLevel = 1;
            r.suitPieces = 3;
            const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
            b.insert(b.end(), p, p + sizeof r);
        }
        return b;
    }
    // Logged in on a line: the next list shows the selection window.
    void loggedIn()
    {
        start();
        actor->setHistoryFiles(history, history);
        receive(1, 1, sessionCheck(0, {entry(2, "two")}));
        receive(0, 1, {1, 0});
        reg.socket.sent.clear();
    }
    void atSelection(const std::vector<Character>& characters)
    {
        loggedIn();
        receive(0, 2, list(characters));
    }
    void atCreation()
    {
        loggedIn();
        receive(0, 2, list({}));
        ASSERT_TRUE(gui.visible("CreateActor"));
        reg.socket.sent.clear();
    }
    // Head 0 of the female list (race 3), the career of button 0 (4) and a name.
    void choose(const char* name)
    {
        gui.click("CreateActor/SelectModel/0");
        gui.click("CreateActor/SelectCareer/Btn0");
        gui.wins["CreateActor/Center/ActorNameInput"].text = std::string(name);
    }
    std::string readFile(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The box the page shows last, by its frame.
    std::string lastBox()
    {
        std::string last;
        for (const auto& w : gui.wins)
            if (w.first.find("PageMessageBox") == 0 && w.first.find('/') == std::string::npos && gui.visible(w.first))
                last = w.first;
        return last;
    }

    FakeRaces races;
    FakeCareers careers;
    FakeWeapons weapons;
    FakeCameras cameras;
    FakeModelTable modelTable;
    FakeItems items;
    FakeDisplayLayer display;
    bool ctrl = false;
    std::string history;
};

TEST_F(CharacterWindowsTest, TheSelectionStartsFromTheHistory)
{
    const struct
    {
        const char* file; // null: no file
        std::vector<Character> characters;
        std::uint8_t selected;
    } cases[] = {
        {nullptr, {{1, "A"}, {2, "B"}}, 0},
        {"[ActorSelectHistory]\nnumber=2\nID1=2\nID2=1\n", {{1, "A"}, {2, "B"}}, 1},
        {"[ActorSelectHistory]\nnumber=2\nID1=99\nID2=2\n", {{1, "A"}, {2, "B"}, {3, "C"}}, 1},
        {"[ActorSelectHistory]\nnumber=1\nID1=99\n", {{1, "A"}, {2, "B"}}, 0},
        // A damaged count is read as far as a history can go, not two billion times.
        {"[ActorSelectHistory]\nnumber=2000000000\nID1=2\n", {{1, "A"}, {2, "B"}}, 1},
        // A name too long for the 24-byte buffer is no created name when none was created.
        {"[ActorSelectHistory]\nnumber=1\nID1=2\n", {{1, "一二三四五六七八九十一二三"}, {2, "B"}}, 1},
    };
    loggedIn();
    for (const auto& c : cases)
    {
        std::filesystem::remove(history);
        if (c.file)
            writeFile("/ActorSelectHistory.ini", c.file);
        receive(0, 2, list(c.characters));
        EXPECT_EQ(actor->getSelectedIndex(), c.selected) << (c.file ? c.file : "no file");
        EXPECT_EQ(gui.text("TmpSelectActor/SelectActorinfo/IDT/Value"),
                  std::to_string(c.characters[c.selected].id));
    }
}

TEST_F(CharacterWindowsTest, SlotsShowTheListAsPlacedDressedModels)
{
    atSelection({{7, "英雄"}, {8, "B"}});
    EXPECT_EQ(gui.text("TmpSelectActor/ActorClick0/Name"), std::string("英雄"));
    EXPECT_EQ(gui.text("TmpSelectActor/ActorClick1/Name"), "B");
    EXPECT_EQ(gui.text("TmpSelectActor/ActorClick2/Name"), "");
    EXPECT_EQ(gui.text("TmpSelectActor/SelectActorinfo/CarrerT/Value"), std::string("刀客"));
    EXPECT_EQ(gui.text("TmpSelectActor/SelectActorinfo/LvT/Value"), "10");
    EXPECT_EQ(gui.wins["TmpSelectActor/SelectActorinfo/HeadImage"].props["Image"], "RaceHead/R1");
    ASSERT_EQ(actor->getListModels().size(), 2u);
    FakeModel& first = *display.models.liveModel(0);
    EXPECT_EQ(first.model, "model1");
    EXPECT_FLOAT_EQ(first.position.x, -150.0f);
    EXPECT_FLOAT_EQ(display.models.liveModel(1)->position.x, -50.0f);
    EXPECT_NEAR(first.yawPitch.x, -M_PI / 2, 1e-6);
    // Career 5, first suit level, three pieces: the suit's bow replaces the art model.
    EXPECT_TRUE(first.did("equip weapon suit_bow"));
    EXPECT_TRUE(first.did("play glow"));
    EXPECT_TRUE(first.did("fade 0.000000 1.000000 1.200000"));
    EXPECT_TRUE(first.did("mode 2 0.000000"));
    EXPECT_TRUE(first.highlighted());
    EXPECT_FALSE(display.models.liveModel(1)->highlighted());

    // A click moves the highlight and the panel; a click on an empty slot changes nothing.
    gui.click("TmpSelectActor/ActorClick1");
    EXPECT_EQ(actor->getSelectedIndex(), 1);
    EXPECT_EQ(actor->getEnteringLevel(), 11);
    EXPECT_FALSE(first.highlighted());
    EXPECT_TRUE(display.models.liveModel(1)->highlighted());
    gui.click("TmpSelectActor/ActorClick3");
    EXPECT_EQ(actor->getSelectedIndex(), 1);
    // Hovering the selected slot keeps its highlight; leaving a hovered one drops only its own.
    gui.click("TmpSelectActor/ActorClick1", "MouseLeavesSurface");
    EXPECT_TRUE(display.models.liveModel(1)->highlighted());
    gui.click("TmpSelectActor/ActorClick0", "MouseEntersSurface");
    EXPECT_TRUE(first.highlighted());
    gui.click("TmpSelectActor/ActorClick0", "MouseLeavesSurface");
    EXPECT_FALSE(first.highlighted());
    EXPECT_TRUE(display.models.liveModel(1)->highlighted());

    // An unfilled suit record leaves the art record's model.
    items.fillSuit = false;
    actor->refreshActorList();
    EXPECT_EQ(display.models.destroyed, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(display.models.liveModel(0)->name, "4");
    EXPECT_TRUE(display.models.liveModel(0)->did("equip weapon plain_bow"));
}

TEST_F(CharacterWindowsTest, AModelThatCannotLoadLeavesItsSlotEmpty)
{
    display.models.failingModel = "model1";
    atSelection({{7, "A"}});
    EXPECT_TRUE(log.saw("not loaded"));
    EXPECT_EQ(actor->getListModels(), std::vector<Ogre::IModelViewWrapper*>{nullptr});
    EXPECT_EQ(gui.text("TmpSelectActor/ActorClick0/Name"), "A");
    gui.click("TmpSelectActor/EnterGame");
    actor->onTimer(ActorPage::TimerEnterGame);
    EXPECT_EQ(sentIds(), std::vector<std::string>{"0/3"});
}

TEST_F(CharacterWindowsTest, WithoutADisplayLayerTheWindowsWorkBare)
{
    ON_CALL(reg.world, getDisplayLayer()).WillByDefault(Return(nullptr));
    atSelection({{7, "A"}});
    EXPECT_EQ(gui.text("TmpSelectActor/ActorClick0/Name"), "");
    EXPECT_EQ(gui.text("TmpSelectActor/SelectActorinfo/NameT/Value"), "A");
    gui.click("TmpSelectActor/CreateActor");
    EXPECT_TRUE(gui.visible("CreateActor"));
    EXPECT_EQ(actor->getStep(), 2);
    // Going back still works without models.
    gui.click("CreateActor/Cancel");
    gui.click(lastBox() + "/Confirm");
    EXPECT_EQ(actor->getStep(), 16);
    EXPECT_TRUE(display.models.made.empty());
}

TEST_F(CharacterWindowsTest, EnteringRewritesTheHistoryNewestFirst)
{
    writeFile("/ActorSelectHistory.ini", "[ActorSelectHistory]\nnumber=3\nID1=1\nID2=2\nID3=3\n");
    atSelection({{1, "A"}, {2, "B"}, {3, "C"}});
    gui.click("TmpSelectActor/ActorClick2");
    gui.click("TmpSelectActor/EnterGame");
    Tessel::IniConfig ini;
    ASSERT_TRUE(ini.loadFile(history.c_str()));
    EXPECT_EQ(ini.getInt("ActorSelectHistory", "number", 0), 3);
    EXPECT_STREQ(ini.getString("ActorSelectHistory", "ID1", "").c_str(), "3");
    EXPECT_STREQ(ini.getString("ActorSelectHistory", "ID2", "").c_str(), "1");
    EXPECT_STREQ(ini.getString("ActorSelectHistory", "ID3", "").c_str(), "2");
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), game);
    EXPECT_FALSE(gui.visible("TmpSelectActor"));
    actor->onTimer(ActorPage::TimerEnterGame);
    EXPECT_EQ(reg.socket.sent.back(), (Bytes{0, 3, 2}));
}

TEST_F(CharacterWindowsTest, TheFifthCharacterCanBeEnteredFromTheHistory)
{
    writeFile("/ActorSelectHistory.ini", "[ActorSelectHistory]\nnumber=1\nID1=5\n");
    atSelection({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}});
    EXPECT_EQ(actor->getListModels().size(), 4u);
    EXPECT_EQ(gui.text("TmpSelectActor/SelectActorinfo/NameT/Value"), "E");
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(display.models.liveModel(i)->highlighted()) << i;
    EXPECT_EQ(gui.text("TmpSelectActor/ActorClick3/Name"), "D");
    gui.click("TmpSelectActor/EnterGame");
    actor->onTimer(ActorPage::TimerEnterGame);
    EXPECT_EQ(reg.socket.sent.back(), (Bytes{0, 3, 4}));
}

TEST_F(CharacterWindowsTest, RefusalsOfTheSelectionButtons)
{
    // Pre-opened server: nothing enters, the history stays.
    const std::string file = "[ActorSelectHistory]\nnumber=1\nID1=1\n";
    writeFile("/ActorSelectHistory.ini", file);
    atSelection({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
    reg.provider.setGameLoginFlag(1);
    gui.click("TmpSelectActor/EnterGame");
    EXPECT_EQ(lastBoxText(), std::string("创建角色已成功，服务器正式开放后即可进入游戏，敬请期待！"));
    EXPECT_EQ(readFile(history), file);
    EXPECT_EQ(reg.provider.getPageManager()->getCurrentPage(), actor);
    // Four characters: no room for another.
    gui.click("TmpSelectActor/CreateActor");
    EXPECT_EQ(lastBoxText(), std::string("角色创建数量已满"));
    EXPECT_FALSE(gui.visible("CreateActor") && actor->getStep() == 2);
    // A double click on an empty slot moves the selection there.
    reg.provider.setGameLoginFlag(0);
    receive(0, 2, list({{1, "A"}}));
    gui.click("TmpSelectActor/ActorClick2", "MouseDoubleClick");
    EXPECT_EQ(actor->getSelectedIndex(), 2);
    gui.click("TmpSelectActor/EnterGame");
    EXPECT_EQ(lastBoxText(), std::string("请选择角色后再进入游戏"));
}

TEST_F(CharacterWindowsTest, AnEmptyListOpensTheCreationWindow)
{
    atSelection({});
    for (std::uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(gui.text(SelectActorWindow::slotName(i, "/Name")), "");
    EXPECT_TRUE(actor->getListModels().empty());
    EXPECT_EQ(actor->getStep(), 2);
    EXPECT_TRUE(gui.visible("CreateActor"));
    gui.click("TmpSelectActor/EnterGame");
    EXPECT_EQ(lastBoxText(), std::string("未选择游戏角色，无法进入游戏"));
}

TEST_F(CharacterWindowsTest, DeletingNeedsCtrlOnTheConfirmation)
{
    atSelection({{0x0102030405060708LL, "A"}});
    gui.click("TmpSelectActor/DeleteActor");
    const std::string box = lastBox();
    EXPECT_EQ(gui.text(box + "/Confirm"), std::string("确认(Ctrl)"));
    EXPECT_EQ(gui.text(box + "/Text"), std::string("请确认是否删除角色，请按住Ctrl键点击确认按钮。"));
    gui.click(box + "/Confirm");
    EXPECT_FALSE(gui.visible(box));
    EXPECT_TRUE(reg.socket.sent.empty());

    ctrl = true;
    gui.click("TmpSelectActor/DeleteActor");
    gui.click(lastBox() + "/Confirm");
    ASSERT_EQ(reg.socket.sent.size(), 1u);
    EXPECT_EQ(reg.socket.sent[0], (Bytes{0, 5, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(actor->getStep(), 8);

    // A selection moved off the list while the box was open sends nothing.
    gui.click("TmpSelectActor/DeleteActor");
    const std::string open = lastBox();
    actor->setSelectedIndex(3);
    gui.click(open + "/Confirm");
    EXPECT_EQ(reg.socket.sent.size(), 1u);
}

TEST_F(CharacterWindowsTest, CreationChecksComeBeforeTheConfirmation)
{
    const struct
    {
        const char* name;
        bool head, career;
        const char* notice; // null: the confirmation opens
    } cases[] = {
        {"", true, true, "请输入角色名称"},       {"a", true, true, "角色名称不能少于两个字"},
        {"a b", true, true, "名字中包含屏蔽字符"}, {"a_b", true, true, "名字中包含屏蔽字符"},
        {"abc", true, false, "请选择职业"},       {"abc", false, true, "请选择角色"},
        {"中", true, true, "角色名称不能少于两个字"}, {"中文", true, true, nullptr},
    };
    loggedIn();
    for (const auto& c : cases)
    {
        receive(0, 2, list({}));
        ASSERT_TRUE(gui.visible("CreateActor"));
        // The female list has two races: head 3 has none behind it.
        gui.click(c.head ? "CreateActor/SelectModel/0" : "CreateActor/SelectModel/3");
        if (c.career)
            gui.click("CreateActor/SelectCareer/Btn0");
        gui.wins["CreateActor/Center/ActorNameInput"].text = std::string(c.name);
        gui.click("CreateActor/Create");
        EXPECT_EQ(lastBoxText(), std::string(c.notice ? c.notice : "请确认是否创建角色")) << c.name;
        EXPECT_TRUE(reg.socket.sent.empty());
    }
}

TEST_F(CharacterWindowsTest, TheCreationRecordAndTheNewCharacter)
{
    atCreation();
    EXPECT_EQ(actor->getChosenSex(), 1);
    choose("abc");
    EXPECT_EQ(actor->getChosenCareer(), 4);
    EXPECT_TRUE(gui.visible("CreateActor/SelectCareer/Btn0/Hover"));
    EXPECT_EQ(gui.text("CreateActor/CareerInfo/CareerDes"), "intro4");
    EXPECT_EQ(gui.images["imagetRace3"], "race3.png");
    EXPECT_EQ(gui.wins["CreateActor/ModelBG"].props["Image"], "imagetRace3");
    gui.click("CreateActor/Create");
    gui.click(lastBox() + "/Confirm");
    ASSERT_EQ(reg.socket.sent.size(), 1u);
    Bytes expected{0, 4, 3, 'a', 'b', 'c'};
    expected.resize(2 + 25, 0);
    expected.insert(expected.end(), {0, 0, 4});
    EXPECT_EQ(reg.socket.sent[0], expected);
    EXPECT_EQ(actor->getStep(), 4);
    EXPECT_EQ(actor->getCreatedName(), "abc");

    // The new list selects the new character although the history names another; the name is forgotten.
    writeFile("/ActorSelectHistory.ini", "[ActorSelectHistory]\nnumber=1\nID1=1\n");
    receive(0, 2, list({{1, "A"}, {9, "abc"}}));
    EXPECT_EQ(actor->getSelectedIndex(), 1);
    EXPECT_EQ(actor->getStep(), 16);
    EXPECT_EQ(actor->getCreatedName(), "");
    EXPECT_FALSE(gui.visible("TmpCreateActor"));
}

TEST_F(CharacterWindowsTest, LongNamesAreCutAtAWholeCharacter)
{
    atCreation();
    // Twelve GBK characters are 24 bytes: eleven of them go, 22 bytes.
    choose("一二三四五六七八九十一二");
    gui.click("CreateActor/Create");
    gui.click(lastBox() + "/Confirm");
    ASSERT_EQ(reg.socket.sent.size(), 1u);
    const std::string sent(reinterpret_cast<const char*>(&reg.socket.sent[0][3]));
    EXPECT_EQ(sent, std::string("一二三四五六七八九十一"));
    EXPECT_EQ(actor->getCreatedName(), sent);
    EXPECT_EQ(reg.socket.sent[0][2 + 24], 0);

    // The name changed to a refused one while the box was open: nothing goes.
    reg.socket.sent.clear();
    gui.wins["CreateActor/Center/ActorNameInput"].text = "ab";
    gui.click("CreateActor/Create");
    const std::string box = lastBox();
    gui.wins["CreateActor/Center/ActorNameInput"].text = "a b";
    gui.click(box + "/Confirm");
    EXPECT_TRUE(reg.socket.sent.empty());
    EXPECT_EQ(lastBoxText(), std::string("名字中包含屏蔽字符"));
}

TEST_F(CharacterWindowsTest, ThePreviewActsTwoTimersAfterItAppears)
{
    std::uint32_t now = 1000;
    Tessel::CTimeAxisProxy<720000> axis([&now] { return now; });
    reg.provider.services().timeAxis = &axis;
    atCreation();
    choose("abc");
    FakeModel* preview = static_cast<FakeModel*>(actor->getPreviewModel());
    ASSERT_NE(preview, nullptr);
    // Chosen before the career: no weapon yet; a new head brings it.
    EXPECT_FALSE(preview->did("equip weapon axe03"));
    gui.click("CreateActor/SelectModel/1");
    gui.click("CreateActor/SelectModel/0");
    preview = static_cast<FakeModel*>(actor->getPreviewModel());
    EXPECT_TRUE(preview->did("equip weapon axe03"));
    EXPECT_TRUE(preview->did("play stand_axe2"));
    EXPECT_FLOAT_EQ(preview->position.y, 5.0f);
    for (; now < 1000 + 660; now += 10)
        axis.update();
    EXPECT_FALSE(preview->did("play attack_axe"));
    for (; now < 1000 + 700; now += 10)
        axis.update();
    EXPECT_TRUE(preview->did("play attack_axe"));

    // Back at the selection (step 16) the timers play nothing.
    gui.click("CreateActor/SelectModel/1");
    FakeModel* next = static_cast<FakeModel*>(actor->getPreviewModel());
    gui.click("CreateActor/Cancel");
    gui.click(lastBox() + "/Confirm");
    EXPECT_EQ(actor->getStep(), 16);
    EXPECT_EQ(actor->getPreviewModel(), nullptr);
    for (std::uint32_t end = now + 1000; now < end; now += 10)
        axis.update();
    EXPECT_FALSE(next->did("play idle03"));
    EXPECT_FALSE(next->did("play attack_axe"));
    reg.provider.services().timeAxis = &reg.timeAxis;
}

TEST_F(CharacterWindowsTest, TheCameraMovesBetweenCreationAndSelection)
{
    using ::testing::_;
    cameras.record.createCameraPosition = TableVector3{1, 2, 3};
    cameras.record.selectCameraPosition = TableVector3{4, 5, 6};
    atSelection({{1, "A"}});
    ::testing::InSequence order;
    EXPECT_CALL(reg.world, setCameraPosition(1, 2, 3));
    EXPECT_CALL(reg.world, setCameraPosition(4, 5, 6));
    gui.click("TmpSelectActor/CreateActor");
    EXPECT_EQ(actor->getStep(), 2);
    gui.click("CreateActor/Cancel");
    gui.click(lastBox() + "/Confirm");
    EXPECT_EQ(actor->getStep(), 16);
    // The slots got new models with new names.
    EXPECT_EQ(display.models.live.size(), 1u);
    EXPECT_NE(display.models.live[0]->name, "2");
}

TEST(CharacterModelsTest, DirectionsBecomeYawAndPitch)
{
    const struct
    {
        float x, y, z, yaw, pitch;
    } cases[] = {{0, 0, 1, -M_PI / 2, 0}, {0, -1, 0, 0, -M_PI / 2}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    for (const auto& c : cases)
    {
        const CharacterModels::Facing f = CharacterModels::facing(c.x, c.y, c.z);
        EXPECT_NEAR(f.yaw, c.yaw, 1e-6) << c.x << "," << c.y << "," << c.z;
        EXPECT_NEAR(f.pitch, c.pitch, 1e-6) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(SuitWeaponTest, LevelPiecesAndCareerPickTheText)
{
    ItemSuitRecord suit{};
    for (int i = 0; i < ItemSuitRecord::Slots; ++i)
    {
        suit.firstLevelWeapons[i] = ("first" + std::to_string(i)).c_str();
        suit.secondLevelWeapons[i] = ("second" + std::to_string(i)).c_str();
    }
    const struct
    {
        int level, pieces, career;
        const char* weapon;
    } cases[] = {{1, 3, 5, "first10"}, {1, 5, 5, "first10"}, {1, 6, 5, "first11"}, {1, 3, 6, "first8"},
                 {1, 6, 6, "first9"},  {2, 4, 1, "second0"}, {2, 9, 8, "second15"}, {1, 2, 5, ""},
                 {3, 6, 5, ""},        {1, 6, 0, ""},        {1, 6, 9, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(chooseSuitWeapon(suit, c.level, c.pieces, c.career), c.weapon)
            << c.level << " " << c.pieces << " " << c.career;
    const ItemSuitRecord unfilled{};
    EXPECT_EQ(chooseSuitWeapon(unfilled, 1, 3, 5), "");
}

TEST(CharacterRecordTest, NamesEndWithinTheirField)
{
    CharacterRecord r{};
    for (int i = 0; i < 16; ++i)
        r.name[i] = u'a';
    r.raceId = 'z'; // right behind the name: never part of it
    EXPECT_EQ(r.gbkName(64), std::string(16, 'a'));
    EXPECT_EQ(r.gbkName(16), "");
    EXPECT_EQ(cutGbkName("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrstuvw");
    EXPECT_EQ(cutGbkName(std::string("a") + "\xD6\xD0", 2), "a");
}
