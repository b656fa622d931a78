#pragma once
#include "tessel/filestream/IResourceGroups.h"

namespace Ogre
{
class BaseResourceGroupManager;

// The base library's view of the engine's resource locations: tables and settings
// files are opened through the manager's index (packages included) before the disk.
// A class of its own because the manager's own openResource/resourceExists take the
// same names with other results.
class ResourceGroupsBridge : public Tessel::IResourceGroups
{
public:
    explicit ResourceGroupsBridge(BaseResourceGroupManager& manager) : mManager(manager) {}

    bool resourceExists(const char* path) override;
    // The whole file read into memory; null with a log line when it cannot be read.
    Tessel::IResourceInputStream* openResource(const char* path) override;

private:
    BaseResourceGroupManager& mManager;
};
} // namespace Ogre
