#pragma once
#include "engine/canvas/html/HtmlCell.h"
#include "engine/canvas/html/HtmlColour.h"

namespace Ogre
{
// A cell that owns child cells and places them in lines: each line shares one
// baseline, texts split at the width when wrapping is on.
class HtmlContainerCell : public HtmlCell
{
public:
    HtmlContainerCell() = default;
    ~HtmlContainerCell() override;

    HtmlCell* getFirstChild() const override { return mFirstChild; }
    int getPreferredWidth() const override { return mPreferredWidth; }
    HtmlCell* findCell(int x, int y, int mode) override;
    TagA* getLinkAt(int x, int y) override;
    int getMinExtent() const override;
    void draw(HtmlRenderInterface* renderer, int x, int y, int clipTop, int clipBottom) override;
    void layout(int width, bool wrap, int filterMask) override;
    bool hasText() const override;
    void invalidateLayout() override { mCachedWidth = -1; }
    void setVisible(bool visible) override;
    TagBase* getTag() const override { return mTag; }
    HtmlCell* findByLinkName(const std::u16string& href) override;
    HtmlCell* removeFirstChild() override;
    void onNotDrawn() override;
    virtual void setTag(TagBase* tag) { mTag = tag; }

    HtmlCell* getLastChild() const { return mLastChild; }
    void appendChild(HtmlCell* cell);
    void insertAfter(HtmlCell* cell, HtmlCell* sibling);
    // Unlinks without deleting; a cell that is no child is ignored.
    void removeChild(HtmlCell* cell);
    // Negative left and right paddings are percentages of the width.
    void setPadding(int padding);
    void setMinimumHeight(int height, int verticalAlignment);
    // Unit 1: percent of the available width (negative: that much less than all).
    void setWidthValue(int value, int unit);
    void setBorderColour(const HtmlColour& colour);
    // The zero colour draws no background and changes nothing.
    void setBackgroundColour(const HtmlColour& colour);
    void setBackgroundImage(const std::u16string& image);
    void setHorizontalAlignment(int alignment) { mHorizontalAlignment = alignment; }
    void setLineAlignment(int alignment) { mLineAlignment = alignment; }
    void setVerticalAlignment(int alignment) { mVerticalAlignment = alignment; }

    int getCachedWidth() const { return mCachedWidth; }
    int getContentWidth() const { return mContentWidth; }
    int getBackgroundKind() const { return mBackgroundKind; }
    const HtmlColour& getBackgroundColour() const { return mBackgroundColour; }
    bool hasBorder() const { return mBorder; }
    const HtmlColour& getBorderColour() const { return mBorderColour; }

protected:
    void placeLine(HtmlCell* first, HtmlCell* last, int contentWidth, int xCursor, int yCursor, int leftPadding,
                   bool lastLine);

    HtmlCell* mFirstChild = nullptr;
    HtmlCell* mLastChild = nullptr;
    int mLeftPadding = 0;
    int mRightPadding = 0;
    int mTopPadding = 0;
    int mBottomPadding = 0;
    int mMinimumHeight = 0;
    int mPreferredWidth = 0;
    int mHorizontalAlignment = 0;
    int mVerticalAlignment = 1;
    int mLineAlignment = 1;
    int mCachedWidth = -1;
    int mWidthValue = 100;
    int mWidthUnit = 1;
    int mBackgroundKind = 0;
    HtmlColour mBackgroundColour;
    std::u16string mBackgroundImage;
    bool mBorder = false;
    HtmlColour mBorderColour;
    TagBase* mTag = nullptr;
    int mContentWidth = 0;
};
} // namespace Ogre
