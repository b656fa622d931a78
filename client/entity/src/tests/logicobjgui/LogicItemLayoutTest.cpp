// The operating window of logic objects: its layout on CEGUI's NullRenderer,
// driven by the logic-object system through the core's window lookup.
#include "../../../../../gui/bridge/tests/bridge/GuiFixture.h"
#include "../entity/LogicObjSupport.h"
#include "KorvTestPath.h"
#include "client/core/gui/SystemGuiWindows.h"
#include "client/entities/LogicObjSystem.h"
#include "gui/bridge/GuiWindows.h"
#include "client/tables/LogicObjCfgManager.h"
#include "mocks/MockedRegistry.h"

using ::testing::Return;

namespace
{
class LogicItemLayoutTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        context().setRootWindow(sheet);
        auto* resources =
            static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
        resources->setResourceGroupDirectory("logicobj", KORV_DATA_UI);
        sheet->addChild(CEGUI::WindowManager::getSingleton().loadLayoutFromFile("LogicItemOperating.layout", "logicobj"));
        loadLogicObjTable(table);
        reg.provider.services().guiWindows = &windows;
        reg.provider.services().logicObjCfgManager = &manager;
        ON_CALL(reg.tables, getLogicObjCfg()).WillByDefault(Return(&table));
        LogicObjSystem::setClock([this] { return now; });
    }
    void TearDown() override
    {
        LogicObjSystem::setClock(nullptr);
        GuiTest::TearDown();
    }
    static CEGUI::Window* window(const char* name) { return CEGUI::findWindow(name); }
    static std::string progress()
    {
        return window(LogicObjSystem::ProgressName)->getProperty("CurrentProgress").c_str();
    }

    CEGUI::GuiWindows lookup;
    MockedRegistry reg;
    SystemGuiWindows windows;
    LogicObjCfg table;
    LogicObjCfgManager manager{&table};
    std::uint32_t now = 1000;
};
} // namespace

TEST_F(LogicItemLayoutTest, OperatingShowsTheBarFillsItAndClosesIt)
{
    ASSERT_NE(window(LogicObjSystem::WindowName), nullptr);
    ASSERT_NE(window(LogicObjSystem::ProgressName), nullptr);
    EXPECT_FALSE(window(LogicObjSystem::WindowName)->isVisible());

    MockEntity* player = reg.announce(1, 0x00100001);
    reg.provider.setMainPlayer(player);
    MockEntity* chest = reg.announce(4, 0x00100401);
    chest->props[151] = 2;
    ::testing::NiceMock<MockGameLiving> view;
    chest->view = &view;
    auto* system = new LogicObjSystem(reg.provider);
    ASSERT_TRUE(system->createObserver(chest->getId(), nullptr, 0));
    chest->attachSystem(system);
    system->onCreated();

    ASSERT_TRUE(system->operate());
    EXPECT_TRUE(window(LogicObjSystem::WindowName)->isVisible());
    EXPECT_EQ(0.0f, CEGUI::PropertyHelper<float>::fromString(progress().c_str()));
    now += 750;
    system->onTimer(0);
    EXPECT_FLOAT_EQ(0.5f, CEGUI::PropertyHelper<float>::fromString(progress().c_str()));
    now += 751;
    system->onTimer(0);
    EXPECT_FALSE(window(LogicObjSystem::WindowName)->isVisible());
    EXPECT_EQ(0.0f, CEGUI::PropertyHelper<float>::fromString(progress().c_str()));
    EXPECT_EQ(1u, reg.socket.sent.size());
    system->release();
    reg.provider.setMainPlayer(nullptr);
}
