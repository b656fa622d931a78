#include "engine/scene2d/scene/Scene2DParameters.h"

#include "engine/core/stream/StreamSerialiser.h"

#include <OgreSceneManager.h>

namespace Ogre
{
const std::uint32_t Scene2DParameters::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("S2DP");

namespace
{
// Colours go out as four raw floats, never widened to the serialiser's real format.
void writeColour(Ext::StreamSerialiser& serialiser, const ColourValue& colour)
{
    const float values[4] = {colour.r, colour.g, colour.b, colour.a};
    serialiser.writeData(values, sizeof(float), 4);
}

void readColour(Ext::StreamSerialiser& serialiser, ColourValue& colour)
{
    float values[4];
    serialiser.readData(values, sizeof(float), 4);
    colour = ColourValue(values[0], values[1], values[2], values[3]);
}
} // namespace

void Scene2DParameters::write(Ext::StreamSerialiser& serialiser)
{
    if (mSceneManager)
    {
        ambientLight = mSceneManager->getAmbientLight();
        fogMode = static_cast<std::int32_t>(mSceneManager->getFogMode());
        fogColour = mSceneManager->getFogColour();
        fogStart = mSceneManager->getFogStart();
        fogEnd = mSceneManager->getFogEnd();
        fogDensity = mSceneManager->getFogDensity();
    }
    serialiser.writeChunkBegin(CHUNK_ID, CHUNK_VERSION);
    writeColour(serialiser, ambientLight);
    serialiser.write(&fogMode);
    serialiser.write(&fogStart);
    serialiser.write(&fogEnd);
    serialiser.write(&fogDensity);
    writeColour(serialiser, fogColour);
    serialiser.writeChunkEnd(CHUNK_ID);
}

void Scene2DParameters::read(Ext::StreamSerialiser& serialiser)
{
    if (!serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION))
        return;
    // Read aside: a damaged chunk leaves the values as they were.
    Scene2DParameters values(*this);
    readColour(serialiser, values.ambientLight);
    serialiser.read(&values.fogMode);
    serialiser.read(&values.fogStart);
    serialiser.read(&values.fogEnd);
    serialiser.read(&values.fogDensity);
    readColour(serialiser, values.fogColour);
    serialiser.readChunkEnd(CHUNK_ID);
    ambientLight = values.ambientLight;
    fogMode = values.fogMode;
    fogStart = values.fogStart;
    fogEnd = values.fogEnd;
    fogDensity = values.fogDensity;
    fogColour = values.fogColour;
}

void Scene2DParameters::applyTo(SceneManager& manager) const
{
    manager.setAmbientLight(ambientLight);
    // Fog modes outside OGRE's four are taken as no fog.
    const FogMode mode = fogMode >= FOG_NONE && fogMode <= FOG_LINEAR ? static_cast<FogMode>(fogMode) : FOG_NONE;
    manager.setFog(mode, fogColour, fogDensity, fogStart, fogEnd);
}
} // namespace Ogre
