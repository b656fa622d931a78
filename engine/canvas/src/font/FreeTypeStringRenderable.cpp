#include "engine/canvas/font/FreeTypeStringRenderable.h"

#include "engine/canvas/font/FreeTypeCharRenderable.h"
#include "engine/canvas/font/ILogicalFont.h"

#include <algorithm>
#include <functional>

namespace Ogre
{
namespace
{
const FreeTypeCharRenderable* record(const CharRenderableInfo& info)
{
    return static_cast<const FreeTypeCharRenderable*>(info.character.get());
}
} // namespace

void FreeTypeStringRenderable::append(const CharRenderablePtr& character)
{
    const auto* c = static_cast<const FreeTypeCharRenderable*>(character.get());
    float x = 0, y = 0;
    if (!mEntries.empty())
    {
        const CharRenderableInfo& last = mEntries.back();
        x = last.x;
        y = last.y;
        const float advance = record(last) ? record(last)->advanceX : 0.0f;
        if (advance > 0)
            x += advance;
    }
    if (c && c->character == 10)
    {
        x = 0;
        y += mFont ? mFont->getLineHeight() : 0.0f;
    }
    const float advanceX = c ? c->advanceX : 0.0f;
    const float advanceY = c ? c->advanceY : 0.0f;
    mMin.x = std::min(mMin.x, x);
    mMin.y = std::min(mMin.y, y);
    mMax.x = std::max(mMax.x, x + advanceX);
    mMax.y = std::max(mMax.y, y + advanceY);
    CharRenderableInfo info;
    info.x = x;
    info.y = y;
    info.index = static_cast<std::int32_t>(mEntries.size());
    info.character = character;
    mEntries.push_back(info);
}

void FreeTypeStringRenderable::setLayoutType(std::int32_t type)
{
    if (type == mLayoutType)
        return;
    mLayoutType = type;
    if (type != LAYOUT_CENTRE && type != LAYOUT_RIGHT)
        return;
    const float width = mMax.x - mMin.x;
    std::size_t lineStart = 0;
    auto alignLine = [&](std::size_t end) {
        float right = 0;
        for (std::size_t i = lineStart; i < end; ++i)
            right = std::max(right, mEntries[i].x + (record(mEntries[i]) ? record(mEntries[i])->advanceX : 0.0f));
        float shift = width - (right - mMin.x);
        if (type == LAYOUT_CENTRE)
            shift *= 0.5f;
        for (std::size_t i = lineStart; i < end; ++i)
            mEntries[i].x += shift;
    };
    for (std::size_t i = 0; i < mEntries.size(); ++i)
    {
        if (record(mEntries[i]) && record(mEntries[i])->character == 10)
        {
            alignLine(i);
            lineStart = i + 1;
        }
    }
    alignLine(mEntries.size());
}

void FreeTypeStringRenderable::clear()
{
    mEntries.clear();
    mMin = StringPoint();
    mMax = StringPoint();
}

void FreeTypeStringRenderable::sortByPage()
{
    std::sort(mEntries.begin(), mEntries.end(), [](const CharRenderableInfo& a, const CharRenderableInfo& b) {
        const void* pa = record(a) ? record(a)->page : nullptr;
        const void* pb = record(b) ? record(b)->page : nullptr;
        return std::less<const void*>()(pa, pb);
    });
}
} // namespace Ogre
