#pragma once
#include "gui/bridge/RegexMatcher.h"
#include "gui/html/HtmlInputCell.h"

#include <memory>

namespace CEGUI {
// An edit box validated by the element's "vali" pattern.
class HtmlInputText : public HtmlInputCell
{
public:
    using HtmlInputCell::HtmlInputCell;
    static const HtmlInputCellInfo& getCellInfo();
    const HtmlInputCellInfo& getInputCellInfo() const override { return getCellInfo(); }
    void createWidget(Window* parent) override;
    std::pair<String, String> getValue() const override;
    void destroyWidget() override;
    Window* createWindow(Window* parent);
    ~HtmlInputText() override;

private:
    std::unique_ptr<Ext::RegexMatcher> d_matcher;
};
}  // namespace CEGUI
