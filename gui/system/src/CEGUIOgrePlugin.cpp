#include "gui/system/CEGUIOgrePlugin.h"

#include "gui/bridge/TargetRoot.h"

#include <CEGUI/CEGUI.h>

#include <OgreStringConverter.h>

#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

namespace CEGUI {
namespace {
bool sameNoCase(const Ogre::String& a, const char* b)
{
    return ::strcasecmp(a.c_str(), b) == 0;
}

// Masked edit boxes are written with their mask, never with what was typed: the swap
// happens with their events muted and is undone right after the write.
class MaskedTextSwap
{
public:
    explicit MaskedTextSwap(Window& sheet) { visit(sheet); }
    ~MaskedTextSwap()
    {
        for (auto& entry : swapped_) {
            entry.first->setText(entry.second);
            entry.first->setMutedState(false);
        }
    }

private:
    void visit(Window& window)
    {
        if (Editbox* edit = dynamic_cast<Editbox*>(&window)) {
            if (edit->isTextMasked() && !edit->getText().empty() && !edit->isMuted()) {
                swapped_.emplace_back(edit, edit->getText());
                edit->setMutedState(true);
                edit->setText(String(edit->getText().length(), edit->getMaskCodePoint()));
            }
        }
        for (size_t i = 0; i < window.getChildCount(); ++i)
            visit(*window.getChildAtIdx(i));
    }

    std::vector<std::pair<Editbox*, String>> swapped_;
};
}  // namespace

const char* const CEGUIOgrePlugin::kDumpFile = "log/AllGUI.layout";

CEGUIOgrePlugin& CEGUIOgrePlugin::instance()
{
    static CEGUIOgrePlugin plugin;
    return plugin;
}

const Ogre::String& CEGUIOgrePlugin::getName() const
{
    static const Ogre::String name = "CEGUIPlugin";
    return name;
}

bool CEGUIOgrePlugin::parseBool(const Ogre::String& value)
{
    return ::strncasecmp(value.c_str(), "true", 4) == 0 || ::strncasecmp(value.c_str(), "yes", 3) == 0 ||
           (!value.empty() && value[0] == '1');
}

bool CEGUIOgrePlugin::dumpGUI()
{
    System* system = System::getSingletonPtr();
    std::ofstream file(kDumpFile, std::ios::binary | std::ios::trunc);
    if (!file) {
        if (system)
            Logger::getSingleton().logEvent("CEGUIOgrePlugin::dumpGUI: cannot open " + String(kDumpFile), Errors);
        return false;
    }
    Window* sheet = system ? system->getDefaultGUIContext().getRootWindow() : nullptr;
    if (!sheet)
        return false;
    try {
        MaskedTextSwap masked(*sheet);
        WindowManager::getSingleton().writeLayoutToStream(*sheet, file);
    } catch (const CEGUI::Exception& e) {
        Logger::getSingleton().logEvent("CEGUIOgrePlugin::dumpGUI: " + e.getMessage(), Errors);
        return false;
    }
    file.flush();
    return true;
}

bool CEGUIOgrePlugin::handleMessage(const Ogre::String& name, const Ogre::String& value, Ogre::String* result)
{
    if (sameNoCase(name, "dumpGUI")) {
        if (!dumpGUI())
            return false;
        if (result)
            *result = "Layout文件已保存到log\\AllGUI.layout";
        // Handled once written, asked for a result or not: the root then stops offering
        // the message instead of reporting that no plug-in took it.
        return true;
    }
    if (sameNoCase(name, "DisableGUI")) {
        // The value is the drawing switch itself: "true" keeps the GUI drawn.
        TargetRoot* root = TargetRoot::getSystemRoot();
        if (!root)
            return false;
        root->setSheetRenderingEnabled(parseBool(value));
        return true;
    }
    return false;
}

}  // namespace CEGUI
