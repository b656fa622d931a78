#pragma once
#include <string>
#include <vector>

namespace Ogre
{
class HtmlContainerCell;
class HtmlRenderInterface;
class TagA;
class TagBase;
class TagFont;

// One entry of a build's font stack; the stack does not own the font.
struct HtmlFontInfo
{
    TagFont* font = nullptr;
};

// The state of one parse or rebuild; tag handlers keep none of their own.
struct HtmlBuildContext
{
    std::u16string markup;
    TagBase* rootTag = nullptr;
    TagBase* currentTag = nullptr;
    HtmlContainerCell* rootCell = nullptr;
    HtmlContainerCell* currentCell = nullptr;
    TagA* currentLink = nullptr;
    HtmlRenderInterface* renderInterface = nullptr;
    // The last entry is the current font, the first the document's default font.
    std::vector<HtmlFontInfo> fontStack;
    TagFont* errorFont = nullptr;

    TagFont* currentFont() const { return fontStack.empty() ? nullptr : fontStack.back().font; }
};
} // namespace Ogre
