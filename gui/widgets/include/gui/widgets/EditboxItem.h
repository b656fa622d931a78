#pragma once
// One entry of an extended edit box's row: a typed character, or an item the program puts
// in (kinds 2 and 3 are links, whose removal the box reports).
#include <CEGUI/ForwardRefs.h>
#include <CEGUI/Rect.h>
#include <CEGUI/Size.h>
#include <CEGUI/String.h>

#include <cstddef>
#include <string>

namespace CEGUI {

class EditboxItem
{
public:
    explicit EditboxItem(int kind) : d_kind(kind) {}
    virtual ~EditboxItem() = default;
    EditboxItem(const EditboxItem&) = delete;
    EditboxItem& operator=(const EditboxItem&) = delete;

    virtual float getHeight() const { return d_height; }
    virtual float getWidth() const { return d_width; }
    virtual Sizef getSize() const;

    // rect's left edge is the item's position.
    virtual void draw(GeometryBuffer& buffer, const Rectf& rect, const ColourRect& colours) const = 0;
    // needed: the bytes the item takes; false (nothing written) when capacity is smaller.
    virtual bool writeToBuffer(void* destination, std::size_t capacity, std::size_t& needed) const = 0;
    virtual bool readFromBuffer(const void* source, std::size_t length, std::size_t& used) = 0;
    virtual String getText() const = 0;
    // GBK.
    virtual std::string getNarrowText() const = 0;
    // How much the item counts toward the box's maximum length.
    virtual std::size_t getLength() const = 0;

    int getKind() const { return d_kind; }
    bool isLink() const { return d_kind == 2 || d_kind == 3; }
    const String& getRawText() const { return d_text; }

protected:
    float d_height = 0.0f;
    float d_width = 0.0f;
    String d_text;

private:
    int d_kind;
};
}  // namespace CEGUI
