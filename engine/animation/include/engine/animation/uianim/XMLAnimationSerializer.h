#pragma once
#include "engine/core/stream/DataStream.h"

#include <cstddef>
#include <string>

namespace Ogre
{
class SceneManager;

// Reads the UI animations of one "*.uiAnimXml" file (TinyXML) into a scene manager's
// animations, replacing those of the same names. Each "UIAnimation" (Name, FrameNum,
// Delay) gets a node track whose first key is the default and whose further keys are
// the "KeyFrame"s relative to the "OriginFrame", at 24 frames a second.
class XMLAnimationSerializer
{
public:
    // The file through the base resource group; the number of animations imported.
    std::size_t importAnimations(const std::string& fileName, SceneManager* sceneManager);
    // An animation with a missing attribute or origin frame, an origin whose Alpha,
    // Width or Height is 0, or a name over 1023 bytes is skipped with a log line.
    std::size_t importAnimations(const Ext::DataStreamPtr& stream, SceneManager* sceneManager);

    static constexpr float FRAMES_PER_SECOND = 24.0f;
    static constexpr std::size_t MAX_NAME_BYTES = 1023;
};
} // namespace Ogre
