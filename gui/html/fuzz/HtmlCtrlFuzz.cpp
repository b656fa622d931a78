// Chat markup from other players through an HtmlCtrl: filtered appends with a line
// limit, form inputs, resizes, drawing and link input. Nothing may throw out of the
// control, and the limit must hold after every append.
#include "gui/html/HtmlCtrl.h"
#include "gui/html/HtmlManager.h"
#include "gui/html/HtmlModule.h"

#include "engine/canvas/html/HtmlDocument.h"
#include "engine/canvas/html/HtmlSystem.h"
#include "engine/canvas/html/TagDiv.h"
#include "engine/canvas/html/TagFilter.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Null/Renderer.h>
#include <OgreLogManager.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const int LIMIT = 3;

class QuietLogger : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};

CEGUI::Window* ensureGui()
{
    static CEGUI::Window* sheet = nullptr;
    if (sheet)
        return sheet;
    static Ogre::LogManager logs;
    logs.createLog("fuzz.log", true, false, true);
    static Ogre::HtmlSystem html;
    html.initialise();
    new QuietLogger();
    CEGUI::System::create(CEGUI::NullRenderer::create());
    CEGUI::HtmlModule::initialise();
    CEGUI::HtmlManager& manager = CEGUI::HtmlManager::getSingleton();
    manager.setInputMapping("button", "button", "CEGUI/PushButton");
    manager.setInputMapping("text", "text", "CEGUI/Editbox");
    manager.setInputMapping("checkbox", "checkbox", "CEGUI/ToggleButton");
    manager.setInputMapping("window", "window", "DefaultWindow");
    auto* provider = static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
    provider->setResourceGroupDirectory("fonts", "/usr/share/fonts/truetype/dejavu/");
    CEGUI::Font& font = CEGUI::FontManager::getSingleton().createFreeTypeFont("Fuzz", 10.0f, true, "DejaVuSans.ttf",
                                                                              "fonts");
    CEGUI::System::getSingleton().getDefaultGUIContext().setDefaultFont(&font);
    sheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Sheet");
    CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(sheet);
    return sheet;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CEGUI::Window* sheet = ensureGui();
    auto* control =
        static_cast<CEGUI::HtmlCtrl*>(CEGUI::WindowManager::getSingleton().createWindow("CEGUI/HtmlCtrl", "Chat"));
    sheet->addChild(control);
    control->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(0, 200), CEGUI::UDim(0, 150)));
    control->setMaxLinesPerFilter(LIMIT);
    // Lines separated by newlines; the first byte of each line picks its mask.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    int lines = 0;
    while (start < bytes.size() && lines < 16) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        ++lines;
        if (line.empty())
            continue;
        const int mask = static_cast<std::uint8_t>(line[0]) % 5 - 1;  // -1 .. 3
        control->addFilteredHtmlString(line.substr(1), mask);
        // The limit holds per bit: unfiltered elements count against every bit.
        int perBit[32] = {};
        for (Ogre::TagBase* tag = control->getDocument()->getRootTag()->getFirstChild(); tag;
             tag = tag->getNextSibling()) {
            const Ogre::TagFilter* filter = Ogre::TagFilter::castFrom(tag);
            const std::uint32_t bits = static_cast<std::uint32_t>(filter ? filter->mask : -1);
            for (int bit = 0; bit < 32; ++bit) {
                if ((bits & (1u << bit)) != 0 && ++perBit[bit] > LIMIT)
                    std::abort();
            }
        }
    }
    control->setWidth(CEGUI::UDim(0, 90));
    control->setFilterMask(2);
    control->renderHtml();
    CEGUI::MouseEventArgs mouse(control);
    mouse.position = CEGUI::Vector2f(20, 10);
    // CEGUI leaves these unset; the GUI's own injection always fills them.
    mouse.moveDelta = CEGUI::Vector2f(0, 0);
    mouse.button = CEGUI::LeftButton;
    mouse.sysKeys = 0;
    mouse.wheelChange = 0;
    mouse.clickCount = 1;
    control->fireEvent(CEGUI::Window::EventMouseMove, mouse, CEGUI::Window::EventNamespace);
    control->fireEvent(CEGUI::Window::EventMouseButtonDown, mouse, CEGUI::Window::EventNamespace);
    control->fireEvent(CEGUI::Window::EventMouseButtonUp, mouse, CEGUI::Window::EventNamespace);
    control->getInputValue("a");
    CEGUI::WindowManager::getSingleton().destroyWindow(control);
    CEGUI::WindowManager::getSingleton().cleanDeadPool();
    return 0;
}
