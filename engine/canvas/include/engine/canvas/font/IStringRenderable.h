#pragma once
#include "engine/canvas/font/ICharRenderable.h"

#include <cstdint>

namespace Ogre
{
class ILogicalFont;

// One character of a laid-out string: its pen position (y downward) and its place in
// the string.
struct CharRenderableInfo
{
    float x = 0, y = 0;
    std::int32_t index = 0;
    CharRenderablePtr character;
};

struct StringPoint
{
    float x = 0, y = 0;
};

// A laid-out line or block of text.
class IStringRenderable : public Ext::GeneralAllocatedObject
{
public:
    virtual ~IStringRenderable() = default;
    virtual ILogicalFont* getLogicalFont() const = 0;
    // Keeps the layout type.
    virtual void clear() = 0;
    virtual std::size_t getCount() const = 0;
    virtual const CharRenderableInfo* getCharInfo(std::size_t index) const = 0;
    virtual const StringPoint* getMin() const = 0;
    virtual const StringPoint* getMax() const = 0;
    virtual StringPoint getSize() const = 0;
    // Entries of one page next to each other; their index fields keep the string order.
    virtual void sortByPage() = 0;
};
using StringRenderablePtr = Ext::SharedPtr<IStringRenderable>;
} // namespace Ogre
