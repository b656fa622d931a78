#pragma once
#include <cstdint>
#include <vector>

// A row of the minimap configuration table ("GameConfig/csv/MMapUI/MMapUI.csv").
struct MMapCfgUIRecord;

// A point of a planned walk on the map, in cells.
struct WorldMapPathPoint
{
    float x = 0.0f;
    float z = 0.0f;
};

// The world and town map window, as the rest of the client reaches it.
class IMainPlayerWorldMap
{
public:
    // The window's minimap row of that id, or null.
    virtual const MMapCfgUIRecord* findMapItem(std::int32_t rowId) = 0;
    // Shows or hides the teleport points (byAltKey: an Alt key is held).
    virtual void refreshTeleportPoints(bool byAltKey) = 0;
    // Draws the dots of a planned walk and its destination, the last point.
    virtual void showPath(const std::vector<WorldMapPathPoint>& points, float speed) = 0;
    // Removes the dots and hides the destination.
    virtual void hidePath() = 0;
    // Shows the teleport setting on the check box.
    virtual void updateTeleportCheck() = 0;
    // Alt went down or up: while "MMap" is shown the map redraws its Alt view.
    virtual void setAltDown(bool down) = 0;

protected:
    ~IMainPlayerWorldMap() = default;
};
