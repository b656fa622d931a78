// The living show and the view's head panels over a world of mock entities: the name
// lines by kind, the VIP icon, hiding, the font, head icons and effects, the blood bar,
// the floating-text queue and the speech panel.
#include "HeadFakes.h"
#include "LivingFakes.h"
#include "client/entities/Entity.h"
#include "client/entity/EntityEventArgs.h"
#include "client/entity/EntityEventId.h"
#include "client/living/LivingInstall.h"
#include "client/living/head/CBloodBar.h"
#include "client/living/head/CFeetDownPanel.h"
#include "client/living/head/CFeetDownText.h"
#include "client/living/head/CHeadUpIconPanel.h"
#include "client/living/head/CLivingShow.h"
#include "client/living/head/CVipIconPanel.h"
#include "client/living/head/CreatureHeadRowReader.h"
#include "client/living/head/HeadPanelPool.h"
#include "client/living/head/LivingHeadPanels.h"
#include "client/tables/MonsterCfgRecord.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "mocks/MockSystems.h"
#include "tessel/event/EventData.h"
#include "tessel/string/StringUtil.h"

#include <gtest/gtest.h>

#include <cctype>

using ::testing::_;
using ::testing::Return;

namespace
{
const char* const kHead = "头顶名字";

std::string text(CFeetDownText* line)
{
    return line ? Tessel::StringUtil::utf16ToGbk(line->getElement()->getCaption()) : std::string("<none>");
}

// Engine names are matched without case; the first spelling met is the one kept.
std::string lower(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Ogre::ColourValue styleColour(std::int32_t style)
{
    float r = 0, g = 0, b = 0;
    CFeetDownText::styleColour(style, r, g, b);
    return Ogre::ColourValue(r, g, b, 1);
}

// The style whose colour the line shows; -1 for none.
std::int32_t styleOf(CFeetDownText* line)
{
    std::int32_t style = -1;
    for (std::int32_t s = 0; s <= 16; ++s)
        if (line->getElement()->getColour() == styleColour(s))
            style = s;
    return style;
}

struct LivingShowTest : ::testing::Test
{
    LivingShowTest() : screen(&w.registry.provider)
    {
        IGlobalProvider* registry = &w.registry.provider;
        CGameLiving::setShowMaker([registry](CGameLiving& view) -> ILivingShow*
                                  { return new CLivingShow(*registry, view.headPanelPool()); });
        CGameLiving::setHeadPanelsMaker(
            [registry](CGameLiving& view) -> ILivingHeadPanels*
            { return new LivingHeadPanels(*registry, view, view.headPanelPool()); });
        LivingHeadPanels::setTickClock([this] { return tick; });
        CLivingShow::setCreatureRowReader(
            [this](std::int32_t id, CreatureHeadRow& row)
            {
                auto it = creatures.find(id);
                if (it == creatures.end())
                    return false;
                row = it->second;
                return true;
            });
    }
    ~LivingShowTest() override
    {
        shows.clear();
        w.registry.provider.setMainPlayer(nullptr);
        CGameLiving::setShowMaker(nullptr);
        CGameLiving::setHeadPanelsMaker(nullptr);
        LivingHeadPanels::setTickClock(nullptr);
        CLivingShow::setCreatureRowReader(nullptr);
    }

    // A show of its own on a model of its own, as a view would make it.
    CLivingShow& showOf(MockEntity& e)
    {
        models.push_back(std::make_unique<FakeModel>("m" + std::to_string(e.props[0])));
        shows.push_back(std::make_unique<CLivingShow>(w.registry.provider, pool));
        shows.back()->init(e.props[0], models.back().get(), true);
        return *shows.back();
    }
    FakeModel& modelOfShow(std::size_t i) { return *models[i]; }
    MockEntity& named(MockEntity& e, const char* name)
    {
        e.texts[1] = name;
        return e;
    }
    void fire(MockEntity& e, std::uint32_t id, const void* data = nullptr, std::int32_t size = 0)
    {
        Tessel::EventData args;
        args.data = data;
        args.size = size;
        e.events.fire(id, &args);
    }
    void propChange(MockEntity& e, std::int32_t key, std::int32_t value)
    {
        e.props[key] = value;
        EntityPropChangeArgs change;
        change.handle = e.props[0];
        change.key = key;
        change.type = 1;
        change.newValue.intValue = value;
        fire(e, CLIENT_EVENTID_ENTITY_PROP_CHANGE, &change, sizeof change);
    }

    LivingWorld w;
    HeadScreen screen;
    // The models outlive the panels that run animations on them.
    std::vector<std::unique_ptr<FakeModel>> models;
    HeadPanelPool pool;
    std::vector<std::unique_ptr<CLivingShow>> shows;
    std::map<std::int32_t, CreatureHeadRow> creatures;
    std::uint32_t tick = 10000;
};
} // namespace

TEST_F(LivingShowTest, NameLinesByKind)
{
    MockEntity& me = named(w.mainPlayer(), "Hero");
    MockEntity& other = named(w.entity(1), "Rival");
    MockEntity& npc = named(w.entity(2), "Smith");
    MockEntity& plainNpc = named(w.entity(2), "Guard");
    MockEntity& greenNpc = named(w.entity(2), "Elder");
    MockEntity& myPet = named(w.entity(3), "Cub");
    MockEntity& theirPet = named(w.entity(3), "Wolf");
    MockEntity& chest = named(w.entity(4), "Chest");
    npc.props[150] = 7;
    plainNpc.props[150] = 8;
    greenNpc.props[150] = 9;
    creatures[7] = CreatureHeadRow{"Weapons", 0, 0};
    creatures[8] = CreatureHeadRow{"", 0, 0};
    creatures[9] = CreatureHeadRow{"", 1, 0};
    myPet.props[156] = me.props[0];
    theirPet.props[156] = other.props[0];

    struct Case
    {
        MockEntity* entity;
        std::int32_t camp;
        std::vector<std::pair<std::string, std::int32_t>> lines;
    };
    const Case cases[] = {
        {&me, 0, {{"Hero", 3}}},
        {&me, 1, {{"Hero", 3}, {"<青龙队员>", 0}}},
        {&other, 2, {{"Rival", 7}, {"<白虎队员>", 0}}},
        {&other, 3, {{"Rival", 7}}},
        {&npc, 0, {{"Smith", 13}, {"Weapons", 16}}},
        {&plainNpc, 0, {{"Guard", 13}}},
        {&greenNpc, 0, {{"Elder", 2}}},
        {&myPet, 0, {{"Cub", 4}}},
        {&theirPet, 0, {{"Wolf", 7}}},
        {&chest, 0, {}},
    };
    for (const Case& c : cases)
    {
        c.entity->props[318] = c.camp;
        CLivingShow& show = showOf(*c.entity);
        EXPECT_TRUE(show.refreshHeadText());
        const std::string who = c.entity->texts[1] + " camp " + std::to_string(c.camp);
        if (c.lines.empty())
        {
            EXPECT_EQ(show.getNamePanel(), nullptr) << who;
            continue;
        }
        ASSERT_NE(show.getNamePanel(), nullptr) << who;
        std::vector<std::pair<std::string, std::int32_t>> got;
        float widest = 0;
        for (int slot = 0; slot < 5; ++slot)
            if (CFeetDownText* line = show.getLine(slot))
            {
                got.emplace_back(text(line), styleOf(line));
                EXPECT_FLOAT_EQ(line->getElement()->getTop(), 15.0f * static_cast<float>(got.size() - 1))
                    << who;
                widest = std::max(widest, line->getContentWidth());
            }
        EXPECT_EQ(got, c.lines) << who;
        EXPECT_EQ(show.getNamePanel()->getContentWidth(), widest) << who;
        FakeModel& model = *models.back();
        ASSERT_EQ(model.uiAnimations.size(), 1u) << who;
        EXPECT_EQ(model.uiAnimations[0].name, kHead);
        EXPECT_EQ(lower(model.uiAnimations[0].point), "wordpoint");
        EXPECT_EQ(model.uiAnimations[0].callback, show.getNamePanel());
    }
}

TEST_F(LivingShowTest, StartUpReadsNpcRowsFromTheMonsterTable)
{
    installLiving(w.registry.provider);
    HeadScreen fakes(&w.registry.provider); // the engine-backed screen is not there
    named(w.mainPlayer(), "Hero");
    auto monster = [](const char* title, std::int32_t style)
    {
        MonsterCfgRecord m;
        m.text3 = title;
        m.kind12 = style;
        return m;
    };
    w.registry.biology.monsters[1001] = monster("守城卫兵", 0);
    w.registry.biology.monsters[1002] = monster("", 1);
    w.registry.biology.monsters[1003] = monster("Elite", 2);

    struct Case
    {
        const char* name;
        std::int32_t creature;
        std::vector<std::pair<std::string, std::int32_t>> lines;
    };
    const Case cases[] = {
        {"Guard", 1001, {{"Guard", 13}, {"守城卫兵", 16}}},
        {"Elder", 1002, {{"Elder", 2}}},
        {"Chief", 1003, {{"Chief", 13}, {"Elite", 16}}},
        {"Stray", 4242, {{"Stray", 13}}},
    };
    for (const Case& c : cases)
    {
        MockEntity& npc = named(w.entity(2), c.name);
        npc.props[150] = c.creature;
        CLivingShow& show = showOf(npc);
        ASSERT_TRUE(show.refreshHeadText()) << c.name;
        std::vector<std::pair<std::string, std::int32_t>> got;
        for (int slot = 0; slot < 5; ++slot)
            if (CFeetDownText* line = show.getLine(slot))
                got.emplace_back(text(line), styleOf(line));
        EXPECT_EQ(got, c.lines) << c.name;
    }

    // Without the tables no creature has a row.
    CreatureHeadRow row{"kept", 5, 5};
    w.registry.provider.services().configFileMgr = nullptr;
    EXPECT_FALSE(CreatureHeadRowReader(w.registry.provider)(1001, row));
    EXPECT_EQ(row.title, "kept");

    Entity::setViewMaker(nullptr);
    Entity::setLifeMaker(nullptr);
    Entity::setViewReleaser(nullptr);
}

TEST_F(LivingShowTest, RebuildsReleaseTheirLinesAndARefusedAttachLeavesNothing)
{
    MockEntity& me = named(w.mainPlayer(), "Hero");
    me.props[318] = 1;
    CLivingShow& show = showOf(me);
    ASSERT_TRUE(show.refreshHeadText());
    const std::size_t kept = pool.size();
    EXPECT_EQ(kept, 3u); // the block and its two lines
    ASSERT_TRUE(show.refreshHeadText());
    EXPECT_EQ(pool.size(), kept);
    EXPECT_EQ(models.back()->stoppedUi.size(), 1u);

    models.back()->refuseUi = true;
    EXPECT_FALSE(show.refreshHeadText());
    EXPECT_EQ(show.getNamePanel(), nullptr);
    EXPECT_EQ(pool.size(), 0u);

    // No main player: false and nothing touched.
    models.back()->refuseUi = false;
    ASSERT_TRUE(show.refreshHeadText());
    w.registry.provider.setMainPlayer(nullptr);
    EXPECT_FALSE(show.refreshHeadText());
    EXPECT_NE(show.getNamePanel(), nullptr);
}

TEST_F(LivingShowTest, VipIconBesideTheNameLine)
{
    MockEntity& me = named(w.mainPlayer(), "Hero");
    CLivingShow& show = showOf(me);
    show.setVipLevel(3);
    ASSERT_NE(show.getVipIconPanel(), nullptr);
    show.getVipIconPanel()->setScreenPosition(0.5f, 0.5f);
    // Half of "Hero" (40 pixels) + 2 right of the point.
    EXPECT_FLOAT_EQ(show.getVipIconPanel()->getAnchor()->getLeft(), 422.0f);

    for (std::int32_t level : {0, 6, 2})
    {
        propChange(me, 258, level);
        EXPECT_EQ(show.getVipIconPanel() != nullptr, level == 2) << level;
        EXPECT_EQ(show.getVipLevel(), level == 2 ? 2 : 0) << level;
    }

    // A chest has no name line here: its VIP level shows nothing.
    MockEntity& chest = named(w.entity(4), "Chest");
    CLivingShow& other = showOf(chest);
    other.setVipLevel(4);
    EXPECT_EQ(other.getVipIconPanel(), nullptr);
}

TEST_F(LivingShowTest, HiddenShowCreatesNothingUntilShown)
{
    MockEntity& me = named(w.mainPlayer(), "Hero");
    MockEntity& npc = named(w.entity(2), "Smith");
    npc.props[150] = 7;
    creatures[7] = CreatureHeadRow{"", 0, 3};
    CLivingShow& show = showOf(npc);
    show.refreshHeadText();
    show.setHeadUpIcon(0);
    ASSERT_NE(show.getNamePanel(), nullptr);
    ASSERT_NE(show.getHeadUpIconPanel(), nullptr);

    fire(npc, 98); // starts to ride
    EXPECT_FALSE(show.isShown());
    EXPECT_EQ(show.getNamePanel(), nullptr);
    EXPECT_EQ(show.getHeadUpIconPanel(), nullptr);
    EXPECT_TRUE(show.refreshHeadText());
    show.setHeadUpIcon(9);
    show.setVipLevel(2);
    EXPECT_EQ(pool.size(), 0u);

    fire(npc, 99); // leaves the mount
    EXPECT_TRUE(show.isShown());
    EXPECT_NE(show.getNamePanel(), nullptr);
    (void)me;
}

TEST_F(LivingShowTest, HeadFontFollowsBattleParticipation)
{
    MockEntity& me = w.mainPlayer();
    MockEntity& foe = w.entity(2);
    CLivingShow& show = showOf(foe);
    EXPECT_EQ(show.headFontName(), "Font9");
    ::testing::NiceMock<MockEntityBattleSceneSystem> battle;
    me.systems.push_back(&battle);
    ON_CALL(battle, isInGrid(_)).WillByDefault(Return(false));
    EXPECT_EQ(show.headFontName(), "Font9");
    ON_CALL(battle, isInGrid(foe.props[0])).WillByDefault(Return(true));
    EXPECT_EQ(show.headFontName(), "Font4");
    me.systems.clear();
}

TEST_F(LivingShowTest, HeadUpIconsAndEffects)
{
    w.mainPlayer();
    MockEntity& npc = w.entity(2);
    const std::string slot = "CreateEffect:HeadUpMissionIconentityID[" + std::to_string(npc.props[0]) + "]";
    const std::string battle = "CreateEffect:HeadUpBattleEffect[" + std::to_string(npc.props[0]) + "]";
    npc.view = w.viewOf(npc);
    CLivingShow& show = showOf(npc);

    struct Case
    {
        std::int32_t kind;
        std::int32_t battleScene;
        std::string effect; // "name<-resource", empty for none
        bool panel;
    };
    const Case cases[] = {
        {2, 0, slot + "<-renwujieshou_01_18", false},
        {4, 0, slot + "<-renwuwancheng_01_18", false},
        {2, 5, "", false},
        {1, 5, "", false},
        {3, 5, "", false},
        {1, 0, "", true},
        {6, 5, slot + "<-guanzhan_01_18", false},
        {26, 5, slot + "<-xiaoyouxitishi_01_18", false},
        {5, 5, battle + "<-Sky_UI_zhandouzhong", false},
        {12, 0, "", true},
    };
    for (const Case& c : cases)
    {
        npc.props[9] = c.battleScene;
        w.display.groups.created.clear();
        EXPECT_TRUE(show.setHeadUpIconKind(c.kind)) << c.kind;
        if (c.effect.empty())
            EXPECT_TRUE(w.display.groups.created.empty()) << c.kind;
        else
            EXPECT_EQ(w.display.groups.created, std::vector<std::string>{c.effect}) << c.kind;
        EXPECT_EQ(show.getHeadUpIconPanel() != nullptr, c.panel) << c.kind;
    }
    // One slot: the next icon takes the previous effect away.
    EXPECT_EQ(w.display.groups.state(slot), nullptr);
    ASSERT_NE(w.display.groups.state(battle), nullptr);
    show.removeBattleEffect();
    EXPECT_EQ(w.display.groups.state(battle), nullptr);

    // A stage of an effect names the entity's model and the viewport.
    show.setHeadUpIconKind(2);
    FakeGroupState* played = w.display.groups.state(slot);
    ASSERT_NE(played, nullptr);
    ASSERT_FALSE(played->stages.empty());
    ASSERT_EQ(played->stages[0].parameters.size(), 1u);
    EXPECT_EQ(played->stages[0].parameters[0].sources.at(0).wrapper, npc.view->getModelView());
    EXPECT_EQ(played->stages[0].starts, 1);
}

TEST_F(LivingShowTest, NpcFunctionIconFromItsCreatureRow)
{
    w.mainPlayer();
    struct Case
    {
        bool row;
        std::int32_t field;
        const char* texture; // null: no panel
    };
    const Case cases[] = {
        {true, 3, "UI_biaoshi_chushi.dds"},
        {true, 17, "UI_biaoshi_expnpc.dds"},
        {true, 0, ""},
        {true, 18, ""},
        {false, 3, nullptr},
    };
    std::int32_t id = 100;
    for (const Case& c : cases)
    {
        MockEntity& npc = w.entity(2);
        npc.props[150] = ++id;
        if (c.row)
            creatures[id] = CreatureHeadRow{"", 0, c.field};
        CLivingShow& show = showOf(npc);
        EXPECT_TRUE(show.setHeadUpIconKind(0));
        CHeadUpIconPanel* icon = show.getHeadUpIconPanel();
        ASSERT_EQ(icon != nullptr, c.texture != nullptr) << c.field;
        if (!icon)
            continue;
        EXPECT_EQ(static_cast<Ogre::PanelOverlayElement*>(icon->getAnchor())->getTextureName().toString(),
                  c.texture);
        EXPECT_EQ(lower(models.back()->uiAnimations.back().point), "upper");
    }
    // Players get no icon of their own.
    CLivingShow& player = showOf(w.entity(1));
    EXPECT_TRUE(player.setHeadUpIconKind(0));
    EXPECT_EQ(player.getHeadUpIconPanel(), nullptr);
    // An icon the model refuses is given back.
    MockEntity& npc = w.entity(2);
    npc.props[150] = 101;
    CLivingShow& refused = showOf(npc);
    models.back()->refuseUi = true;
    EXPECT_FALSE(refused.setHeadUpIconKind(0));
    EXPECT_EQ(refused.getHeadUpIconPanel(), nullptr);
}

TEST_F(LivingShowTest, BloodBarFollowsHp)
{
    MockEntity& me = w.mainPlayer();
    MockEntity& foe = w.entity(2);
    CLivingShow& mine = showOf(me);
    mine.onModelLoaded(nullptr);
    ASSERT_NE(mine.getBloodBar(), nullptr);
    HeadWindow* progress = screen.windows.named(std::to_string(me.props[0]) + "/BloodBar_Process");
    ASSERT_NE(progress, nullptr);

    const std::tuple<std::int32_t, std::int32_t, const char*> cases[] = {
        {100, 25, "0.250000"}, {100, 100, "1.000000"}, {0, 40, "0.000000"}};
    for (const auto& c : cases)
    {
        me.props[10] = std::get<0>(c);
        propChange(me, 11, std::get<1>(c));
        EXPECT_EQ(progress->properties["CurrentProgress"], std::get<2>(c));
    }

    CLivingShow& theirs = showOf(foe);
    foe.props[10] = 50;
    foe.props[11] = 10;
    theirs.showBloodBar();
    ASSERT_NE(theirs.getBloodBar(), nullptr);
    HeadWindow* background = screen.windows.named(std::to_string(foe.props[0]) + "/BloodBar_BackGround");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->visible);
    EXPECT_EQ(screen.windows.named(std::to_string(foe.props[0]) + "/BloodBar_Process")
                  ->properties["CurrentProgress"],
              "0.200000");
    theirs.hideBloodBar();
    EXPECT_FALSE(background->visible);
}

TEST_F(LivingShowTest, ViewsBuildTheirNamesWhenTheirModelsLoad)
{
    MockEntity& me = named(w.mainPlayer(), "Hero");
    MockEntity& npc = named(w.entity(2), "Smith");
    CGameLiving* mine = w.viewOf(me, true);
    CGameLiving* theirs = w.viewOf(npc);
    fire(me, CLIENT_EVENTID_ENTITY_MODEL_LOAD_FINISH);
    fire(npc, CLIENT_EVENTID_ENTITY_MODEL_LOAD_FINISH);
    ASSERT_EQ(w.modelOf(mine)->running(kHead).size(), 2u); // blood bar and name block
    ASSERT_EQ(w.modelOf(theirs)->running(kHead).size(), 1u);

    // Only the main player's own block moves its VIP icon.
    mine->setVipLevel(1);
    auto* myBlock = dynamic_cast<CFeetDownPanel*>(w.modelOf(mine)->running(kHead).at(1));
    ASSERT_NE(myBlock, nullptr);
    auto panels = w.modelOf(mine)->running(kHead);
    CVipIconPanel* vip = nullptr;
    for (Ogre::UIAnimationCallback* c : panels)
        if (auto* v = dynamic_cast<CVipIconPanel*>(c))
            vip = v;
    ASSERT_NE(vip, nullptr);
    auto* npcBlock = dynamic_cast<CFeetDownPanel*>(w.modelOf(theirs)->running(kHead).at(0));
    ASSERT_NE(npcBlock, nullptr);
    npcBlock->setScreenPosition(0.505f, 0.585f);
    EXPECT_FLOAT_EQ(vip->getAnchor()->getLeft(), 0.0f);
    for (Ogre::UIAnimationCallback* c : w.modelOf(mine)->running(kHead))
        if (auto* block = dynamic_cast<CFeetDownPanel*>(c))
            block->setScreenPosition(0.505f, 0.585f);
    EXPECT_FLOAT_EQ(vip->getAnchor()->getLeft(), 404.0f + 20.0f + 2.0f);

    // After hiding the view its panels stay hidden.
    theirs->setVisible(false);
    EXPECT_FALSE(npcBlock->getAnchor()->isVisible());
}

TEST_F(LivingShowTest, ReleaseRemovesTheEntitysEffectsAndSubscriptions)
{
    MockEntity& me = w.mainPlayer();
    {
        CLivingShow show(w.registry.provider, pool);
        show.init(me.props[0], nullptr, true);
        EXPECT_GT(me.events.subscriberCount(CLIENT_EVENTID_ENTITY_PROP_CHANGE), 0u);
        EXPECT_GT(me.events.subscriberCount(CLIENT_EVENTID_ENTITY_ENTER_BATTLE_STATE), 0u);
    }
    EXPECT_EQ(me.events.subscriberCount(CLIENT_EVENTID_ENTITY_PROP_CHANGE), 0u);
    EXPECT_EQ(me.events.subscriberCount(CLIENT_EVENTID_ENTITY_ENTER_BATTLE_STATE), 0u);
    const std::string h = std::to_string(me.props[0]);
    const std::vector<std::string> expected = {"CreateEffect:PetFeetDownSpecEffentityID[" + h + "]",
                                               "CreateEffect:CharmStarSpecEffentityID[" + h + "]",
                                               "CreateEffect:HeadUpMissionIconentityID[" + h + "]"};
    EXPECT_EQ(w.display.groups.destroyed, expected);

    // A show without an entity subscribes nothing and removes only handle 0's effects.
    w.display.groups.destroyed.clear();
    {
        CLivingShow inert(w.registry.provider, pool);
        inert.init(0x7fff0000, nullptr, true);
        EXPECT_FALSE(inert.refreshHeadText() && inert.getNamePanel());
    }
    EXPECT_EQ(w.display.groups.destroyed.size(), 3u);
}

TEST_F(LivingShowTest, FloatingTextsComeOutOneAfterAnother)
{
    MockEntity& me = w.mainPlayer();
    CGameLiving* view = w.viewOf(me, true);
    FakeModel* model = w.modelOf(view);
    auto shownAt = [&] { return model->uiAnimations.size(); };

    view->addFloatingText("-10", 2, false, true, nullptr, 0);
    tick += 50;
    view->addFloatingText("-20", 1, false, true, nullptr, 0);
    tick += 50;
    view->addFloatingText("-30", 3, false, true, nullptr, 0);
    ASSERT_EQ(shownAt(), 1u);
    std::vector<std::uint32_t> times{10000};
    const std::uint32_t start = tick;
    for (std::uint32_t t = start; t < start + 800; t += 1)
    {
        tick = t;
        const std::size_t before = shownAt();
        view->onTimer(CGameLiving::TimerFloatingText);
        if (shownAt() != before)
            times.push_back(t);
    }
    EXPECT_EQ(times, (std::vector<std::uint32_t>{10000, 10331, 10662}));
    EXPECT_EQ(model->uiAnimations[0].name, "战斗飘血数字");
    EXPECT_TRUE(model->uiAnimations[0].flag);
    EXPECT_EQ(lower(model->uiAnimations[0].point), "upper");

    // Kinds 0 and 5 show nothing and keep the clock.
    tick += 1000;
    view->addFloatingText("x", 0, false, false, nullptr, 0);
    view->addFloatingText("y", 5, false, false, nullptr, 0);
    EXPECT_EQ(shownAt(), 3u);
    view->addFloatingText("-99", 2, true, false, "招", 0);
    ASSERT_EQ(shownAt(), 4u);
    EXPECT_EQ(model->uiAnimations[3].name, "战斗飘血爆击");
    auto* critical = dynamic_cast<CAnimation*>(model->uiAnimations[3].callback);
    ASSERT_NE(critical, nullptr);
    auto* number = static_cast<Ogre::TextAreaOverlayElement*>(critical->getTextElement());
    EXPECT_EQ(number->getFontName().toString(), "RedImageFont");
    EXPECT_EQ(Tessel::StringUtil::utf16ToGbk(
                  static_cast<Ogre::TextAreaOverlayElement*>(critical->getFrameElement())->getCaption()),
              "爆");

    // A panel whose animation ends goes back to the pool while the engine walks its animations.
    const std::size_t before = view->headPanelPool().size();
    critical->onAnimationEnd();
    EXPECT_EQ(view->headPanelPool().size(), before - 1);
}

TEST_F(LivingShowTest, SpeechPanelKeepsTheTemplateOfTheFirstCall)
{
    MockEntity& me = w.mainPlayer();
    CGameLiving* view = w.viewOf(me, true);
    FakeModel* model = w.modelOf(view);
    model->refuseUi = true;
    view->showNpcSpeech("hello");
    EXPECT_TRUE(model->uiAnimations.empty());
    model->refuseUi = false;
    view->showChatBubble("hi");
    view->showNpcSpeech("hello");
    view->showNpcEmote(3);
    ASSERT_EQ(model->uiAnimations.size(), 1u);
    EXPECT_EQ(model->uiAnimations[0].name, "聊天表情和聊天气泡");
    EXPECT_EQ(lower(model->uiAnimations[0].point), "upper");

    EXPECT_TRUE(view->showHeadAnimation("正上方静止大号闪动文字", "Level up"));
    EXPECT_EQ(model->uiAnimations.back().name, "正上方静止大号闪动文字");
    model->refuseUi = true;
    EXPECT_FALSE(view->showHeadAnimation("正上方静止大号闪动文字", "Level up"));
}
