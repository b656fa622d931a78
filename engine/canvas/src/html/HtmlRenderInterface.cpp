#include "engine/canvas/html/HtmlRenderInterface.h"

namespace Ogre
{
void HtmlRenderInterface::fitText(const std::u16string& font, const std::u16string& text, int width, int& count)
{
    std::size_t high = text.size();
    std::size_t low = 0;
    std::size_t middle = high / 2;
    while (high - low > 1)
    {
        int measuredWidth = 0;
        int measuredHeight = 0;
        measureText(font, text.substr(0, middle), measuredWidth, measuredHeight);
        if (measuredWidth > width)
            high = middle;
        else if (measuredWidth == width)
        {
            count = static_cast<int>(middle);
            return;
        }
        else
            low = middle;
        middle = (low + high) / 2;
    }
    count = static_cast<int>(low);
}

void HtmlRenderInterface::fillRect(int, int, int, int, const HtmlColour&) {}

void HtmlRenderInterface::drawLine(int, int, int, int, const HtmlColour&) {}
} // namespace Ogre
