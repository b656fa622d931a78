#pragma once
#include <OgreColourValue.h>
#include <OgrePrerequisites.h>

#include <cstdint>

namespace Ogre
{
namespace Ext
{
class StreamSerialiser;
}

// The lighting of a 2D scene: ambient light and fog, the chunk "S2DP" of the scene file.
class Scene2DParameters
{
public:
    static const std::uint32_t CHUNK_ID; // "S2DP"
    static const std::uint16_t CHUNK_VERSION = 1;

    virtual ~Scene2DParameters() = default;

    // When set, writing first takes the current values from the scene manager.
    void setSceneManager(SceneManager* manager) { mSceneManager = manager; }
    void read(Ext::StreamSerialiser& serialiser);
    void write(Ext::StreamSerialiser& serialiser);
    // Copies the values into a scene manager.
    void applyTo(SceneManager& manager) const;

    ColourValue ambientLight = ColourValue::White;
    std::int32_t fogMode = 0;
    float fogStart = 0;
    float fogEnd = 0;
    float fogDensity = 0;
    ColourValue fogColour = ColourValue::White;

private:
    SceneManager* mSceneManager = nullptr;
};
} // namespace Ogre
