#pragma once
#include "engine/render/root/Plugin.h"

namespace Ogre
{
class DisplayLayer;

// Builds the display layer when the rendering core initialises its plug-ins, takes it
// down at shutdown and serves the display layer's debug commands.
class DisplayLayerPlugin : public Ext::Plugin
{
public:
    static const String PLUGIN_NAME; // "DisplayLayer"

    const String& getName() const override { return PLUGIN_NAME; }
    void install() override {}
    void initialise() override;
    // Safe twice and without initialise.
    void shutdown() override;
    void uninstall() override {}
    // Commands are case-insensitive; unknown ones answer false for the next plug-in.
    bool handleMessage(const String& name, const String& value, String* result) override;

    static const String& helpText();

private:
    bool disableEObject(const String& value, String* result);
};
} // namespace Ogre
