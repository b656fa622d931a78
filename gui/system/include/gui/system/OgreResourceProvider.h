#pragma once
// The GUI's files through the engine's resource locations. The engine has one list of
// locations and no groups: every group name ("UI", the default "") reaches the same files.
#include <CEGUI/ResourceProvider.h>

namespace CEGUI {
namespace Ext {

class OgreResourceProvider : public CEGUI::ResourceProvider
{
public:
    // A missing file raises CEGUI's FileIOException (CEGUI's loaders expect that).
    void loadRawDataContainer(const String& filename, RawDataContainer& output,
                              const String& resourceGroup) override;
    void unloadRawDataContainer(RawDataContainer& data) override;
    size_t getResourceGroupFileNames(std::vector<String>& out_vec, const String& file_pattern,
                                     const String& resource_group) override;
};

}  // namespace Ext
}  // namespace CEGUI
