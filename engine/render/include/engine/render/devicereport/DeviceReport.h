#pragma once
#include "engine/render/devicereport/DiagContainer.h"

#include <string>

namespace Ogre
{
namespace Ext
{
// The text report of the machine's display devices, "log/dxInfor.log": written when none
// exists, rewritten with the display device's description line as its header when the
// stored first line names none of the current devices, else left untouched. Each line:
// container path, name, string value, number, separated by blanks.
class DeviceReport
{
public:
    static const char* const REPORT_PATH; // "log/dxInfor.log"
    static const char* const DISPLAY_DEVICES; // "DxDiag_DisplayDevices"

    // True when the report is current or was written; false when it cannot be written.
    static bool writeDxDiagReport(const std::string& path, const DiagContainer& root);

    // One property's line (line end included); empty when the property is left out.
    static std::string propertyLine(const std::string& path, const DiagProperty& property);
    // The property lines of the root's first three children, depth first.
    static std::string dumpDxDiagRoot(const DiagContainer& root);
    // The description lines of every display device, in order.
    static std::vector<std::string> displayDescriptions(const DiagContainer& root);
    // True (and the description to write in found) when stored names none of the devices.
    static bool hasDisplayDeviceChanged(const std::string& stored, const DiagContainer& root, std::string& found);
};
} // namespace Ext
} // namespace Ogre
