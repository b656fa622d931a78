#pragma once
// The type record of a form-cell class: its name, its parent record and how to make
// a cell of it.
#include <CEGUI/String.h>

namespace Ogre {
class TagInput;
}

namespace CEGUI {
class HtmlInputCell;

class HtmlInputCellInfo
{
public:
    HtmlInputCellInfo(const char* className, const HtmlInputCellInfo* parent)
        : d_className(className), d_parent(parent)
    {
    }
    virtual ~HtmlInputCellInfo() = default;
    HtmlInputCellInfo(const HtmlInputCellInfo&) = delete;
    HtmlInputCellInfo& operator=(const HtmlInputCellInfo&) = delete;

    // A new cell owned by the caller; null for a record that makes none.
    virtual HtmlInputCell* createCell(Ogre::TagInput*, const String&) const { return nullptr; }

    const char* getClassName() const { return d_className; }
    const HtmlInputCellInfo* getParent() const { return d_parent; }
    // This record or one of its descendants.
    bool isKindOf(const HtmlInputCellInfo& other) const
    {
        for (const HtmlInputCellInfo* info = this; info; info = info->d_parent) {
            if (info == &other)
                return true;
        }
        return false;
    }

private:
    const char* d_className;
    const HtmlInputCellInfo* d_parent;
};
}  // namespace CEGUI
