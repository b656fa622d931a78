#pragma once
#include <cstddef>
#include <string>

namespace Ogre
{
class ModelViewManager;

// Writes what every model view's tree shows now into folder ("dumpAll/runTimeModel/"):
// each entity's mesh with the materials it wears, the materials, the skeletons. Names
// become file-name pieces. Returns the number of files written.
std::size_t dumpRuntimeModels(const ModelViewManager& views, const std::string& folder);
} // namespace Ogre
