#include "client/living/head/CFeetDownText.h"

#include "HeadElements.h"
#include "client/living/head/HeadPanelEnv.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "tessel/string/StringUtil.h"

namespace
{
struct Rgb
{
    float r, g, b;
};

// Colours by style, on the 0 to 255 scale; style 13 is given as fractions.
const Rgb kStyles[17] = {
    {255, 255, 255}, {255, 185, 18}, {80, 220, 104},  {112, 252, 136}, {0, 200, 252}, {2, 120, 254},
    {0, 162, 255},   {0, 255, 252},  {129, 129, 129}, {14, 224, 28},   {255, 0, 0},   {0, 255, 0},
    {2, 173, 255},   {-1, -1, -1},   {179, 58, 167},  {252, 124, 0},   {0, 246, 255},
};
} // namespace

bool CFeetDownText::styleColour(std::int32_t style, float& r, float& g, float& b)
{
    if (style < 0 || style > 16)
        return false;
    if (style == 13)
    {
        r = 0.97f;
        g = 0.988f;
        b = 0.0f;
        return true;
    }
    r = kStyles[style].r / 255.0f;
    g = kStyles[style].g / 255.0f;
    b = kStyles[style].b / 255.0f;
    return true;
}

CFeetDownText::CFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text,
                             Ogre::OverlayElement* parent, std::int32_t line, std::int32_t style,
                             const std::string& font)
    : CAnimation(modelView)
{
    createText(text, parent, font, true, style, 0, 0, 0, 1, line);
}

CFeetDownText::CFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text,
                             Ogre::OverlayElement* parent, std::int32_t line, float r, float g, float b,
                             float a, const std::string& font)
    : CAnimation(modelView)
{
    createText(text, parent, font, false, 0, r, g, b, a, line);
}

// A line under a parent belongs to the parent's element tree and goes with it.
CFeetDownText::~CFeetDownText() = default;

void CFeetDownText::createText(const char* text, Ogre::OverlayElement* parent, const std::string& font,
                               bool styled, std::int32_t style, float r, float g, float b, float a,
                               std::int32_t line)
{
    Ogre::TextAreaOverlayElement* e = HeadElements::makeText("FeetDownText");
    if (!e)
        return;
    const std::u16string caption = Tessel::StringUtil::gbkToUtf16(text ? text : "");
    e->setCaption(caption);
    e->setFontName(Ogre::TOgreName(font));
    if (styled)
    {
        float sr = 0.0f, sg = 0.0f, sb = 0.0f;
        if (styleColour(style, sr, sg, sb))
            e->setColour(Ogre::ColourValue(sr, sg, sb, 1.0f));
    }
    else
        e->setColour(Ogre::ColourValue(r, g, b, a));
    if (parent)
        parent->addChild(e);
    else
        m_anchor = e;
    m_element = e;
    m_parent = parent;
    float w = 0.0f, h = 0.0f;
    HeadPanelEnv::measureText(font, caption, w, h);
    m_contentWidth = w;
    m_contentHeight = h;
    e->setPosition(0.0f,
                   styled ? static_cast<float>(line) * 15.0f : static_cast<float>(line) * m_contentHeight);
    e->setDimensions(m_contentWidth, m_contentHeight);
}
