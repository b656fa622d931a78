#pragma once
#include <algorithm>
#include <string>

namespace Ogre
{
class HtmlContainerCell;
class HtmlRenderInterface;
class TagA;
class TagBase;

// A laid-out piece of a document: a position in its parent container (pixels, y
// down), a size, and the descent below its line's baseline.
class HtmlCell
{
public:
    // Sizes and positions stay within ±MAX_EXTENT pixels (beyond any screen, above a
    // table's unbounded width), so the few of them one sum adds never leave an int,
    // whatever numbers the markup holds.
    static constexpr int MAX_EXTENT = 1 << 25;
    static int clampExtent(long long value)
    {
        return static_cast<int>(std::max<long long>(-MAX_EXTENT, std::min<long long>(value, MAX_EXTENT)));
    }
    // A coordinate moved by an offset, within the extent.
    static int shifted(int value, long long by) { return clampExtent(value + by); }

    // findCell modes, in reading order.
    enum FindMode
    {
        FIND_EXACT = 1,
        FIND_LAST_BEFORE = 2,
        FIND_FIRST_AFTER = 4,
    };

    HtmlCell() = default;
    HtmlCell(const HtmlCell&) = delete;
    HtmlCell& operator=(const HtmlCell&) = delete;
    virtual ~HtmlCell() = default;

    virtual HtmlCell* getFirstChild() const { return nullptr; }
    virtual int getPreferredWidth() const { return mWidth; }
    virtual HtmlCell* findCell(int x, int y, int mode);
    virtual bool hasSize() const { return mWidth != 0 || mHeight != 0; }
    virtual bool isInline() const { return true; }
    virtual TagA* getLinkAt(int x, int y);
    virtual int getMinExtent() const { return mWidth; }
    virtual void draw(HtmlRenderInterface* renderer, int x, int y, int clipTop, int clipBottom);
    virtual void layout(int width, bool wrap, int filterMask);
    virtual bool hasText() const { return false; }
    virtual void invalidateLayout() {}
    // True when the cell took the width and put a cell with its rest right after it.
    virtual bool splitToWidth(int width);
    virtual void setVisible(bool visible) { mVisible = visible; }
    virtual bool isVisible() const { return mVisible; }
    virtual void setSpritePosition(float x, float y);
    virtual TagBase* getTag() const { return nullptr; }
    virtual HtmlCell* findByLinkName(const std::u16string& href);
    virtual HtmlCell* removeFirstChild() { return nullptr; }
    virtual bool endsLine() const { return false; }
    virtual void onNotDrawn() {}

    HtmlCell* getNext() const { return mNext; }
    HtmlContainerCell* getParent() const { return mParent; }
    // The position up to, not including, the ancestor (none: the topmost container).
    void getOffsetTo(const HtmlCell* ancestor, int& x, int& y) const;
    int getDepth() const;
    HtmlCell* getRoot();

    void setPosition(int x, int y)
    {
        mX = clampExtent(x);
        mY = clampExtent(y);
    }
    int getX() const { return mX; }
    int getY() const { return mY; }
    void setSize(int width, int height)
    {
        mWidth = clampExtent(width);
        mHeight = clampExtent(height);
    }
    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    void setDescent(int descent) { mDescent = clampExtent(descent); }
    int getDescent() const { return mDescent; }
    void setLink(TagA* link) { mLink = link; }
    TagA* getLink() const { return mLink; }

protected:
    friend class HtmlContainerCell;

    HtmlCell* mNext = nullptr;
    HtmlContainerCell* mParent = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    int mDescent = 0;
    int mX = 0;
    int mY = 0;
    TagA* mLink = nullptr;
    bool mVisible = true;
};
} // namespace Ogre
