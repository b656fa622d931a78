#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace Ogre
{
class IDisplayLayer;

// What the client hands the display layer: the X11 id of its window and the start flags.
struct DisplayLayerStartInfo
{
    std::uint32_t windowHandle;
    std::uint32_t flags;
};

using DisplayLayerOptions = std::map<std::string, std::string>;

constexpr int DISPLAY_LAYER_VERSION = 512;

// Starts the engine and opens its render window in the client's window.
bool createDisplayLayer(int version, const DisplayLayerStartInfo* info, IDisplayLayer** out,
                        const DisplayLayerOptions* options);
// Ends the display layer and the engine; false for null.
bool destroyDisplayLayer(IDisplayLayer* displayLayer);
} // namespace Ogre
