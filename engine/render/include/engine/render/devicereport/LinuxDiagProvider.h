#pragma once
#include "engine/render/devicereport/DiagContainer.h"

#include <string>

namespace Ogre
{
namespace Ext
{
// The diagnostics tree of a Linux machine, read below a file-system root ("/" normally):
// "DxDiag_SystemInfo" from /proc/cpuinfo, /proc/meminfo and uname; "DxDiag_DisplayDevices"
// with one child per /sys/class/drm card, the device in use (the boot VGA card, else the
// first) described by the GL renderer's name; "DxDiag_SoundDevices" from
// /proc/asound/cards.
class LinuxDiagProvider
{
public:
    explicit LinuxDiagProvider(const std::string& fileSystemRoot = "/");

    DiagContainer read(const std::string& rendererName) const;

private:
    DiagContainer systemInfo() const;
    DiagContainer displayDevices(const std::string& rendererName) const;
    DiagContainer soundDevices() const;
    std::string path(const std::string& absolute) const;

    std::string mRoot;
};
} // namespace Ext
} // namespace Ogre
