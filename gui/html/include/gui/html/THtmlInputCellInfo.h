#pragma once
#include "gui/html/HtmlInputCellInfo.h"

namespace CEGUI {

// The record of one cell class, which makes cells of that class.
template <class Cell> class THtmlInputCellInfo : public HtmlInputCellInfo
{
public:
    using HtmlInputCellInfo::HtmlInputCellInfo;
    HtmlInputCell* createCell(Ogre::TagInput* element, const String& windowType) const override
    {
        return new Cell(element, windowType);
    }
};
}  // namespace CEGUI
