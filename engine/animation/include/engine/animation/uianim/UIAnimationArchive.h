#pragma once
#include "engine/core/stream/DataStream.h"

#include <cstddef>

namespace Ogre
{
class SceneManager;

// The packed UI animations ("all.uiani"): an object stream of animations and the node
// tracks they refer to. Every animation of the stream goes to the scene manager's
// animations; objects no animation took are destroyed.
namespace UIAnimationArchive
{
constexpr const char* FILE_NAME = "all.uiani";

// The number of animations taken; 0 (with a log line) for a stream that does not load.
std::size_t load(const Ext::DataStreamPtr& data, SceneManager* sceneManager);
} // namespace UIAnimationArchive
} // namespace Ogre
