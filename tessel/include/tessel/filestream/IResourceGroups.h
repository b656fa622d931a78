#pragma once

namespace Tessel
{
class IResourceInputStream;

// The engine's resource locations as the base library sees them. The engine's
// base services register their resource-group manager here when they start;
// until then every file is read from disk.
class IResourceGroups
{
public:
    virtual ~IResourceGroups() = default;
    // Whether any registered location holds the resource; opens nothing.
    virtual bool resourceExists(const char* path) = 0;
    // Opens the resource read-only; null when the location gives no stream.
    virtual IResourceInputStream* openResource(const char* path) = 0;
};
} // namespace Tessel
