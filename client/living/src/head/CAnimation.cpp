#include "client/living/head/CAnimation.h"

#include "HeadElements.h"
#include "client/core/log/Client.h"
#include "client/living/head/CFloatText.h"
#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/HeadPanelPool.h"
#include "client/living/head/IHeadWindows.h"
#include "engine/canvas/overlay/TextAreaOverlayElement.h"
#include "engine/display/wrapper/IModelViewWrapper.h"
#include "tessel/string/StringUtil.h"

#include <cmath>
#include <new>

namespace
{
std::uint32_t g_serial = 0;

float scaledWidth(Ogre::OverlayElement* e)
{
    return e->getUnitWidth() * e->getScale().x;
}
float scaledHeight(Ogre::OverlayElement* e)
{
    return e->getUnitHeight() * e->getScale().y;
}

void showElement(Ogre::OverlayElement* e, bool visible)
{
    if (!e)
        return;
    if (visible)
        e->show();
    else
        e->hide();
}

void fadeElement(Ogre::OverlayElement* e, float alpha)
{
    if (!e)
        return;
    Ogre::ColourValue c = e->getColour();
    c.a = alpha;
    e->setColour(c);
}

void deleteElement(Ogre::OverlayElement*& e)
{
    delete e;
    e = nullptr;
}
} // namespace

CAnimation::CAnimation(Ogre::IModelViewWrapper* modelView) : m_modelView(modelView) {}

CAnimation::~CAnimation()
{
    tearDown();
}

std::uint32_t CAnimation::nextHeadPanelSerial()
{
    return ++g_serial;
}

bool CAnimation::viewportSize(float& width, float& height)
{
    return HeadPanelEnv::viewportSize(width, height);
}

bool CAnimation::toPixels(float x, float y, float& px, float& py)
{
    float w = 0.0f, h = 0.0f;
    if (!viewportSize(w, h))
        return false;
    px = x * w;
    py = y * h;
    // NaN fails both comparisons and is refused as well.
    return std::fabs(px) <= kFarPixels && std::fabs(py) <= kFarPixels;
}

void CAnimation::setScreenPosition(float x, float y)
{
    float px = 0.0f, py = 0.0f;
    if (!toPixels(x, y, px, py))
        return;
    if (m_floatText)
        m_floatText->setPosition(x, y);
    if (m_anchor)
        m_anchor->setPosition(px - m_anchor->getUnitWidth() / 2.0f, py);
    if (m_textElement)
    {
        const float tw = scaledWidth(m_textElement);
        if (m_frameElement)
        {
            const float fw = scaledWidth(m_frameElement);
            const float fh = scaledHeight(m_frameElement);
            m_frameElement->setPosition(px - fw / 2.0f, py);
            const float off = m_frameOffsetLarge ? 48.0f : (m_frameOffsetSmall ? 32.0f : 0.0f);
            m_textElement->setPosition((fw - tw) / 2.0f, (fh - m_frameElement->getUnitHeight()) / 2.0f + off);
        }
        else
            m_textElement->setPosition(px - tw / 2.0f, py);
        if (m_suffixElement)
            m_suffixElement->setPosition(m_textElement->getUnitWidth(), -3.0f);
    }
    IHeadWindows* windows = HeadPanelEnv::windows();
    const int X = static_cast<int>(px), Y = static_cast<int>(py);
    if (m_window && windows && windows->isVisible(m_window))
    {
        float ww = 0.0f, wh = 0.0f;
        windows->pixelSize(m_window, ww, wh);
        const int w = static_cast<int>(ww), h = static_cast<int>(wh);
        windows->setPosition(m_window, 0.0f, static_cast<float>(X - w / 2), 0.0f,
                             static_cast<float>(Y - 2 * h));
    }
    m_chatBubbles.place(X, Y);
    m_chatBubbles.expire();
    m_speechBubbles.place(X, Y);
    m_speechBubbles.expire();
}

void CAnimation::addChatText(const ChatMessageView& message)
{
    HeadBubbleEntry entry;
    m_chatComposer.compose(message, entry);
    if (entry.window)
        m_chatBubbles.push(entry);
}

void CAnimation::addNpcSpeech(const ChatMessageView& message)
{
    HeadBubbleEntry entry;
    m_speechComposer.compose(message, entry);
    if (entry.window)
        m_speechBubbles.push(entry);
}

// The emote manager's bubble operation fills nothing: an emote entry never has a window.
void CAnimation::addChatEmote(std::int32_t)
{
    const HeadBubbleEntry entry;
    if (entry.window)
        m_chatBubbles.push(entry);
}

void CAnimation::addNpcEmote(std::int32_t)
{
    const HeadBubbleEntry entry;
    if (entry.window)
        m_speechBubbles.push(entry);
}

void CAnimation::setScale(float sx, float sy)
{
    if (m_floatText)
        m_floatText->setScale(sx, sy);
    const Ogre::Vector2 scale(sx, sy);
    for (Ogre::OverlayElement* e : {m_anchor, m_textElement, m_frameElement, m_suffixElement})
        if (e)
            e->setScale(scale);
}

void CAnimation::setAlpha(float alpha)
{
    if (m_floatText)
        m_floatText->setAlpha(alpha);
    for (Ogre::OverlayElement* e : {m_anchor, m_textElement, m_frameElement, m_suffixElement})
        fadeElement(e, alpha);
}

void CAnimation::setVisible(bool visible)
{
    if (m_floatText)
        m_floatText->setVisible(visible);
    for (Ogre::OverlayElement* e : {m_anchor, m_textElement, m_frameElement, m_suffixElement})
        showElement(e, visible);
    if (m_window)
        if (IHeadWindows* windows = HeadPanelEnv::windows())
            windows->setVisible(m_window, visible);
}

void CAnimation::tearDown()
{
    if (m_modelView && m_uiAnimationHandle != 0)
        m_modelView->stopUIAnimation(static_cast<std::uint32_t>(m_uiAnimationHandle));
    m_uiAnimationHandle = 0;
    if (m_floatText)
    {
        m_floatText->destroy();
        delete m_floatText;
        m_floatText = nullptr;
    }
    deleteElement(m_anchor);
    // The suffix is the text's child and the text the frame's: children go first, each
    // leaving its parent as it goes.
    deleteElement(m_suffixElement);
    deleteElement(m_textElement);
    deleteElement(m_frameElement);
    if (m_window)
    {
        if (IHeadWindows* windows = HeadPanelEnv::windows())
            windows->destroy(m_window);
        m_window = nullptr;
    }
}

void CAnimation::onAnimationEnd()
{
    tearDown();
    if (HeadPanelPool* owner = m_owner)
        owner->releaseEnded(this);
}

void CAnimation::attach(std::int32_t handle, HeadPanelPool* owner)
{
    m_uiAnimationHandle = handle;
    m_owner = owner;
}

void CAnimation::attachWithFloatText(std::int32_t handle, HeadPanelPool* owner,
                                     Ogre::IModelViewWrapper* modelView)
{
    delete m_floatText;
    m_floatText = new (std::nothrow) CFloatText();
    if (!m_floatText)
        return;
    m_uiAnimationHandle = handle;
    m_owner = owner;
    m_modelView = modelView;
}

void CAnimation::showFloatText(const char* text)
{
    if (!m_floatText)
        return;
    m_floatText->create(text ? text : "", 0, 0);
    m_floatText->setVisible(true);
}

std::string CAnimation::restraintSign(std::uint8_t kind)
{
    switch (kind)
    {
    case 1:
        return "E";
    case 2:
        return "H";
    case 3:
        return "G";
    case 4:
        return "F";
    case 9:
        return "EF";
    case 10:
        return "EH";
    case 11:
        return "GF";
    case 12:
        return "GH";
    case 17:
        return "A";
    case 18:
        return "D";
    case 19:
        return "C";
    case 20:
        return "B";
    default:
        return std::string();
    }
}

void CAnimation::setupFloatingText(const char* text, const char* fontName, bool critical,
                                   const char* secondText, std::uint8_t restraintKind)
{
    if (!text || !fontName)
        return;
    const Ogre::TOgreName font(fontName);
    auto make = [&](const char* kind, const Ogre::TOgreName& withFont,
                    const std::string& caption) -> Ogre::TextAreaOverlayElement*
    {
        Ogre::TextAreaOverlayElement* e = HeadElements::makeText(kind);
        if (!e)
            return nullptr;
        e->setPosition(-1000.0f, 0.0f);
        e->setFontName(withFont);
        const std::u16string wide = Tessel::StringUtil::gbkToUtf16(caption);
        e->setCaption(wide);
        float w = 0.0f, h = 0.0f;
        HeadPanelEnv::measureText(withFont.toString(), wide, w, h);
        e->setDimensions(w, h);
        return e;
    };
    if (critical || secondText)
    {
        m_frameElement = make("EffectText", font, critical ? std::string("爆") : std::string(secondText));
        if (!m_frameElement)
            return;
        (critical ? m_frameOffsetLarge : m_frameOffsetSmall) = true;
    }
    m_textElement = make("EffectText", font, text);
    if (!m_textElement)
        return;
    if (restraintKind != 0)
    {
        m_suffixElement = make("EffectPropertyRestain", Ogre::TOgreName("PropertyRestainImageFont"),
                               restraintSign(restraintKind));
        if (!m_suffixElement)
            return;
        m_textElement->addChild(m_suffixElement);
    }
    if (m_frameElement)
    {
        m_frameElement->addChild(m_textElement);
        HeadPanelEnv::addToRoot(m_frameElement);
    }
    else
        HeadPanelEnv::addToRoot(m_textElement);
}
