#include "gui/widgets/CEditboxExItemManager.h"

#include "gui/widgets/EditboxEx.h"
#include "gui/widgets/EditboxItem.h"

#include <CEGUI/Rect.h>
#include <CEGUI/Size.h>

#include <algorithm>

namespace CEGUI {
CEditboxExItemManager::~CEditboxExItemManager()
{
    for (EditboxItem* item : d_items)
        delete item;
}

EditboxItem* CEditboxExItemManager::getItem(std::size_t index) const
{
    return index < d_items.size() ? d_items[index] : nullptr;
}

void CEditboxExItemManager::pushBack(EditboxItem* item) { d_items.push_back(item); }

void CEditboxExItemManager::insertAt(std::size_t index, EditboxItem* item)
{
    d_items.insert(d_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, d_items.size())), item);
}

void CEditboxExItemManager::erase(std::size_t start, std::size_t count)
{
    if (start >= d_items.size() || count > d_items.size() - start)
        return;
    for (std::size_t i = start; i < start + count; ++i) {
        if (d_items[i]->isLink() && d_owner)
            d_owner->onLinkItemErased();
        delete d_items[i];
    }
    const auto first = d_items.begin() + static_cast<std::ptrdiff_t>(start);
    d_items.erase(first, first + static_cast<std::ptrdiff_t>(count));
}

float CEditboxExItemManager::getMaxHeight() const
{
    float height = 0.0f;
    for (const EditboxItem* item : d_items)
        height = std::max(height, item->getHeight());
    return height;
}

float CEditboxExItemManager::getWidthOfRange(std::size_t start, std::size_t end) const
{
    if (end < start || end > d_items.size())
        return 0.0f;
    float width = 0.0f;
    for (std::size_t i = start; i < end; ++i)
        width += d_items[i]->getWidth();
    return width;
}

Sizef CEditboxExItemManager::getTotalSize() const { return Sizef(getTotalWidth(), getMaxHeight()); }

std::size_t CEditboxExItemManager::getTotalLength() const
{
    std::size_t length = 0;
    for (const EditboxItem* item : d_items)
        length += item->getLength();
    return length;
}

std::size_t CEditboxExItemManager::getIndexAtX(float x) const
{
    for (std::size_t i = 0; i < d_items.size(); ++i) {
        x -= d_items[i]->getWidth();
        if (x < 0.0f)
            return i;
    }
    return d_items.size();
}

void CEditboxExItemManager::drawRange(std::size_t start, std::size_t end, GeometryBuffer& buffer, Rectf rect,
                                      const ColourRect& colours) const
{
    if (end < start || end > d_items.size())
        return;
    for (std::size_t i = start; i < end; ++i) {
        d_items[i]->draw(buffer, rect, colours);
        rect.left(rect.left() + d_items[i]->getWidth());
    }
}

bool CEditboxExItemManager::writeToBuffer(void* destination, std::size_t capacity, std::size_t& total) const
{
    total = 0;
    char* out = static_cast<char*>(destination);
    for (const EditboxItem* item : d_items) {
        std::size_t needed = 0;
        const bool fits = total <= capacity && item->writeToBuffer(out + total, capacity - total, needed);
        if (!fits) {
            std::size_t size = 0;
            item->writeToBuffer(nullptr, 0, size);
            total += size;
            return false;
        }
        total += needed;
    }
    return true;
}

String CEditboxExItemManager::getText() const
{
    String text;
    for (const EditboxItem* item : d_items)
        text += item->getRawText();
    return text;
}

String CEditboxExItemManager::getItemText() const
{
    String text;
    for (const EditboxItem* item : d_items)
        text += item->getText();
    return text;
}

std::string CEditboxExItemManager::getNarrowText() const
{
    std::string text;
    for (const EditboxItem* item : d_items)
        text += item->getNarrowText();
    return text;
}
}  // namespace CEGUI
