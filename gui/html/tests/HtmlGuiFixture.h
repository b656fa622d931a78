#pragma once
// A CEGUI System for the HTML tests: the HTML module, the sample scheme and a CJK font,
// an engine HTML system, and the GUI log kept in memory.
#include "gui/bridge/GuiString.h"
#include "gui/bridge/TargetRoot.h"
#include "gui/html/HtmlManager.h"
#include "gui/html/HtmlModule.h"
#include "gui/html/HtmlSchemeReader.h"
#include "KorvTestPath.h"

#include "engine/canvas/html/HtmlSystem.h"

#include <CEGUI/CEGUI.h>
#include <OgreLogManager.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HtmlGuiTest {

// Keeps every GUI log line with its level.
class MemoryLogger : public CEGUI::Logger
{
public:
    struct Line
    {
        std::string text;  // UTF-8
        CEGUI::LoggingLevel level;
    };
    void logEvent(const CEGUI::String& message, CEGUI::LoggingLevel level = CEGUI::Standard) override
    {
        lines.push_back({message.c_str(), level});
    }
    void setLogFilename(const CEGUI::String&, bool) override {}
    // How many lines contain the UTF-8 text.
    int count(const std::string& part, CEGUI::LoggingLevel level) const
    {
        int found = 0;
        for (const Line& line : lines)
            found += line.level == level && line.text.find(part) != std::string::npos;
        return found;
    }
    std::vector<Line> lines;
};

inline MemoryLogger& guiLog()
{
    return *static_cast<MemoryLogger*>(CEGUI::Logger::getSingletonPtr());
}

// Sets up the resource groups, module, scheme and fonts on a System made by `makeSystem`.
inline void prepareHtmlGui()
{
    auto* provider = static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
    provider->setResourceGroupDirectory("html", KORV_HTML_DATA_DIR);
    provider->setResourceGroupDirectory("fonts", "/usr/share/fonts/truetype/wqy/");
    provider->setDefaultResourceGroup("html");
    CEGUI::Scheme::setDefaultResourceGroup("html");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("html");
    CEGUI::Font::setDefaultResourceGroup("fonts");
    CEGUI::HtmlModule::initialise();
    CEGUI::SchemeManager::getSingleton().createFromFile("Html.scheme", "html");
    CEGUI::HtmlSchemeReader::loadScheme("Html.scheme", "html");
    CEGUI::Font& font = CEGUI::FontManager::getSingleton().createFreeTypeFont("Zenhei-12", 12.0f, true,
                                                                              "wqy-zenhei.ttc", "fonts");
    CEGUI::FontManager::getSingleton().createFreeTypeFont("Zenhei-24", 24.0f, true, "wqy-zenhei.ttc", "fonts");
    CEGUI::System::getSingleton().getDefaultGUIContext().setDefaultFont(&font);
}

// The engine's HTML machinery with an OGRE log that writes no file.
class EngineHtml
{
public:
    EngineHtml()
    {
        if (!Ogre::LogManager::getSingletonPtr()) {
            logs_.reset(new Ogre::LogManager());
            logs_->createLog("html-test.log", true, false, true);
        }
        system_.initialise();
    }
    ~EngineHtml() { system_.shutdown(); }

private:
    std::unique_ptr<Ogre::LogManager> logs_;
    Ogre::HtmlSystem system_;
};

// A sheet per test, a root for cursor and keys, and helpers.
class HtmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CEGUI::GUIContext& context = CEGUI::System::getSingleton().getDefaultGUIContext();
        root = std::make_unique<CEGUI::TargetRoot>(context);
        CEGUI::TargetRoot::setSystemRoot(root.get());
        sheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Sheet");
        sheet->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
        root->setGUISheet(sheet);
        guiLog().lines.clear();
    }
    void TearDown() override
    {
        root->setGUISheet(nullptr);
        CEGUI::WindowManager::getSingleton().destroyAllWindows();
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
        CEGUI::TargetRoot::setSystemRoot(nullptr);
    }
    template <class T> T* create(const char* type, const char* name, float w, float h)
    {
        CEGUI::Window* window = CEGUI::WindowManager::getSingleton().createWindow(type, name);
        sheet->addChild(window);
        window->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(0, w), CEGUI::UDim(0, h)));
        return dynamic_cast<T*>(window);
    }
    static CEGUI::String gbk(const char* text) { return CEGUI::toCEGUIString(text); }

    std::unique_ptr<CEGUI::TargetRoot> root;
    CEGUI::Window* sheet = nullptr;
};
}  // namespace HtmlGuiTest
