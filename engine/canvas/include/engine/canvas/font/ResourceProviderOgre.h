#pragma once
#include "engine/canvas/font/IResourceProvider.h"

namespace Ogre
{
// Serves every request from the engine's resource locations; a name none holds raises
// FileNotFoundException.
class ResourceProviderOgre : public IResourceProvider
{
public:
    Ext::DataStreamPtr openResource(const std::string& name) override;
};

// The process-wide base services root: created and initialised once, shut down and
// deleted once.
void createBaseRoot(const std::string& argument);
void destroyBaseRoot();
} // namespace Ogre
