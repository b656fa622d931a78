#pragma once

// The banner that shows a region's name when the player enters it.
class IMapTitelPanel
{
public:
    virtual void showTitle(const char* mapHtml, const char* areaHtml) = 0;

protected:
    ~IMapTitelPanel() = default;
};
