#pragma once
#include "engine/canvas/font/IStringRenderable.h"
#include "engine/core/memory/STLAllocator.h"

#include <vector>

namespace Ogre
{
// A string laid out from its characters' advances, lines split at line feeds and
// aligned left (0), centred (1) or right (2).
class FreeTypeStringRenderable : public IStringRenderable
{
public:
    enum LayoutType : std::int32_t
    {
        LAYOUT_LEFT = 0,
        LAYOUT_CENTRE = 1,
        LAYOUT_RIGHT = 2,
    };

    explicit FreeTypeStringRenderable(ILogicalFont* font) : mFont(font) {}

    void append(const CharRenderablePtr& character);
    // Aligns the lines once per change of type.
    void setLayoutType(std::int32_t type);
    std::int32_t getLayoutType() const { return mLayoutType; }

    ILogicalFont* getLogicalFont() const override { return mFont; }
    void clear() override;
    std::size_t getCount() const override { return mEntries.size(); }
    const CharRenderableInfo* getCharInfo(std::size_t index) const override { return &mEntries[index]; }
    const StringPoint* getMin() const override { return &mMin; }
    const StringPoint* getMax() const override { return &mMax; }
    StringPoint getSize() const override { return {mMax.x - mMin.x, mMax.y - mMin.y}; }
    void sortByPage() override;

private:
    std::vector<CharRenderableInfo, STLAllocator<CharRenderableInfo>> mEntries;
    ILogicalFont* mFont = nullptr;
    StringPoint mMin;
    StringPoint mMax;
    std::int32_t mLayoutType = 0;
};
} // namespace Ogre
