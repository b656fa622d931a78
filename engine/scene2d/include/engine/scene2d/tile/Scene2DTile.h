#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>
#include <set>

namespace Ogre
{
class IScene2D;

// One tile file of an older scene (formats 1 to 3): chunk "S2TC" of "S2TL" chunks, each
// a name and an object graph whose objects join the scene's layers.
class Scene2DTile
{
public:
    static const std::uint32_t CHUNK_ID;      // "S2TC"
    static const std::uint32_t TILE_CHUNK_ID; // "S2TL"

    Scene2DTile(IScene2D* scene, std::uint16_t column, std::uint16_t row, const TOgreName& fileName)
        : mScene(scene), mColumn(column), mRow(row), mFileName(fileName)
    {
    }
    virtual ~Scene2DTile() = default;

    // Objects whose names are in loadedNames already (from another tile) are destroyed.
    // False and a log line for a damaged file; a missing file is skipped.
    bool load(std::set<TOgreName>& loadedNames);

private:
    IScene2D* mScene;
    std::uint16_t mColumn;
    std::uint16_t mRow;
    TOgreName mFileName;
};
} // namespace Ogre
