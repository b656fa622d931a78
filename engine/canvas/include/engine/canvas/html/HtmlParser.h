#pragma once
#include "engine/core/xml/XMLHandler.h"

#include <vector>

namespace Ogre
{
struct HtmlBuildContext;

// Turns the XML reader's events into tags and, through their handlers, cells.
// One parser serves every document, so a parse must not start another.
class HtmlParser : public XMLHandler
{
public:
    // Open elements beyond this depth are ignored (their text still joins the
    // deepest tag), so nothing built from markup nests deeper.
    static constexpr int MAX_OPEN_ELEMENTS = 64;

    void elementStart(const std::u16string& element, const XMLAttributes& attributes) override;
    void elementEnd(const std::u16string& element) override;
    void text(const std::u16string& text) override;

    // Set before a parse, cleared after it.
    void setContext(HtmlBuildContext* context);
    HtmlBuildContext* getContext() const { return mContext; }

private:
    HtmlBuildContext* mContext = nullptr;
    // Per open element: whether its start made a tag.
    std::vector<char> mOpen;
    int mOpenTags = 0;
    bool mDepthLogged = false;
};
} // namespace Ogre
