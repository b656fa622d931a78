#include "GuiFixture.h"
#include "gui/bridge/GuiWindows.h"

class GuiWindowsTest : public GuiTest
{
};

TEST_F(GuiWindowsTest, FullNamesWalkChildrenFromTheRoot)
{
    CEGUI::GuiWindows windows;
    context().setRootWindow(sheet);
    CEGUI::Window* dialog = child(sheet, "NPCDialogue", 0, 0, 100, 100);
    CEGUI::Window* href = child(dialog, "ShowHref1", 0, 0, 10, 10);
    EXPECT_EQ(windows.findWindow("NPCDialogue/ShowHref1"), href);
    EXPECT_EQ(CEGUI::findWindow("NPCDialogue"), dialog);
    EXPECT_EQ(windows.findWindow("NPCDialogue/Missing"), nullptr);
    EXPECT_EQ(windows.findWindow("Missing"), nullptr);
    EXPECT_EQ(windows.findWindow(""), nullptr);
}

TEST_F(GuiWindowsTest, NamesThatAreNoPathsComeFromTheRegistryUntilDestroyed)
{
    CEGUI::GuiWindows windows;
    context().setRootWindow(sheet);
    CEGUI::Window* odd = child(sheet, "Odd", 0, 0, 10, 10);
    EXPECT_FALSE(CEGUI::GuiWindows::isPathName("Chat//Input"));
    EXPECT_FALSE(CEGUI::GuiWindows::isPathName("A/B/A"));
    EXPECT_TRUE(CEGUI::GuiWindows::isPathName("A/B"));
    EXPECT_EQ(windows.findWindow("Chat//Input"), nullptr);
    ASSERT_TRUE(windows.registerName("Chat//Input", odd));
    EXPECT_FALSE(windows.registerName("Chat//Input", sheet));
    EXPECT_EQ(windows.findWindow("Chat//Input"), odd);
    CEGUI::WindowManager::getSingleton().destroyWindow(odd);
    EXPECT_EQ(windows.findWindow("Chat//Input"), nullptr);
}

TEST_F(GuiWindowsTest, NoRootGivesNull)
{
    CEGUI::GuiWindows windows;
    EXPECT_EQ(windows.findWindow("Root"), nullptr);
}
