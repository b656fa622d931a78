#pragma once
// The GUI's plug-in of the rendering core: answers "dumpGUI" and "DisableGUI".
#include "engine/render/root/Plugin.h"

namespace CEGUI {

class CEGUIOgrePlugin : public Ogre::Ext::Plugin
{
public:
    static CEGUIOgrePlugin& instance();

    const Ogre::String& getName() const override;
    void install() override {}
    void initialise() override {}
    void shutdown() override {}
    void uninstall() override {}
    // "dumpGUI" writes the sheet to "log/AllGUI.layout" (masked edit boxes masked);
    // "DisableGUI" sets the sheet drawing switch from the value. Each answers true once
    // it acted.
    bool handleMessage(const Ogre::String& name, const Ogre::String& value, Ogre::String* result) override;

    // The rendering core's reading of a boolean: "true", "yes" (any case) or "1" at the start.
    static bool parseBool(const Ogre::String& value);
    static const char* const kDumpFile;

private:
    CEGUIOgrePlugin() = default;
    bool dumpGUI();
};

}  // namespace CEGUI
