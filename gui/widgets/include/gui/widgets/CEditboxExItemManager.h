#pragma once
// The row of items of an extended edit box. Ranges are start and end (end excluded)
// unless a count is named; out-of-range requests change nothing.
#include <CEGUI/ForwardRefs.h>
#include <CEGUI/Rect.h>
#include <CEGUI/Size.h>
#include <CEGUI/String.h>

#include <cstddef>
#include <string>
#include <vector>

namespace CEGUI {
class EditboxEx;
class EditboxItem;

class CEditboxExItemManager
{
public:
    explicit CEditboxExItemManager(EditboxEx* owner) : d_owner(owner) {}
    // Deletes the items without events.
    virtual ~CEditboxExItemManager();
    CEditboxExItemManager(const CEditboxExItemManager&) = delete;
    CEditboxExItemManager& operator=(const CEditboxExItemManager&) = delete;

    std::size_t getItemCount() const { return d_items.size(); }
    EditboxItem* getItem(std::size_t index) const;
    // Takes ownership.
    void pushBack(EditboxItem* item);
    void insertAt(std::size_t index, EditboxItem* item);
    // Link items make the owner fire "LinkItemEarsed" before they are deleted.
    void erase(std::size_t start, std::size_t count);
    void eraseAt(std::size_t index) { erase(index, 1); }

    float getMaxHeight() const;
    float getWidthOfRange(std::size_t start, std::size_t end) const;
    float getTotalWidth() const { return getWidthOfRange(0, d_items.size()); }
    Sizef getTotalSize() const;
    std::size_t getTotalLength() const;
    std::size_t getIndexAtX(float x) const;
    void drawRange(std::size_t start, std::size_t end, GeometryBuffer& buffer, Rectf rect,
                   const ColourRect& colours) const;

    // total: the bytes all items need, also past the first that does not fit.
    virtual bool writeToBuffer(void* destination, std::size_t capacity, std::size_t& total) const;
    // The items' text fields joined.
    virtual String getText() const;
    // The items' getText joined.
    virtual String getItemText() const;
    // GBK.
    virtual std::string getNarrowText() const;

private:
    EditboxEx* d_owner;
    std::vector<EditboxItem*> d_items;
};
}  // namespace CEGUI
