#pragma once
#include <OgreConfigOptionMap.h>

#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
// The render system the engine runs on (where the original named Direct3D 9).
extern const char* const GL_RENDER_SYSTEM_NAME; // "OpenGL Rendering Subsystem"

// "1024 x 768 @ 32-bit colour": width before the first 'x', height between it and '@',
// depth between '@' and the last '-'. Missing parts stay 0 or empty.
struct VideoModeText
{
    unsigned width = 0;
    unsigned height = 0;
    std::string depth;
};
bool parseVideoMode(const std::string& text, VideoModeText& mode);
std::string videoModeText(unsigned width, unsigned height, const std::string& depth);

// "NonMaskable N" → FSAA 1, quality N-1; "Level N" → N, 0; anything else 0, 0.
struct AntiAliasingParams
{
    std::string fsaa = "0";
    std::string quality = "0";
};
AntiAliasingParams parseAntiAliasing(const std::string& value);

// The render system's video modes wider than 1023, without duplicates, ascending.
std::vector<std::pair<unsigned, unsigned>> listVideoModes(const ConfigOptionMap& options);
// The first mode not below the request in (width, height) order, else the largest;
// the request stands when there is no such mode.
void bestVideoMode(const std::vector<std::pair<unsigned, unsigned>>& modes, unsigned& width, unsigned& height);
void bestVideoMode(const ConfigOptionMap& options, unsigned& width, unsigned& height);
} // namespace Ogre
