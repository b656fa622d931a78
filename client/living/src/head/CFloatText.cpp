#include "client/living/head/CFloatText.h"

#include "client/core/log/Client.h"
#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/IHeadWindows.h"

#include <string>

CFloatText::~CFloatText()
{
    destroy();
}

bool CFloatText::create(const char* text, int, int)
{
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!windows || m_window)
        return false;
    m_window = windows->create("VizeZida/HtmlCtrl", "");
    if (!m_window)
    {
        CLIENT_LOG_E("[CFloatText::create]no HTML control; the text is not shown");
        return false;
    }
    windows->setWrapping(m_window, true);
    windows->addHtml(m_window, std::string("<p>") + (text ? text : "") + "</p>");
    m_baseWidth = 100.0f;
    m_baseHeight = 100.0f;
    windows->setPixelSize(m_window, m_baseWidth, m_baseHeight);
    windows->setVisible(m_window, false);
    windows->addToRoot(m_window);
    return true;
}

void CFloatText::setPosition(float x, float y)
{
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!m_window || !windows)
        return;
    float w = 0.0f, h = 0.0f, sw = 0.0f, sh = 0.0f;
    windows->pixelSize(m_window, w, h);
    if (!windows->rootPixelSize(sw, sh) || sw < 0.1f || sh < 0.1f)
        return;
    windows->setPosition(m_window, x - w / (2.0f * sw), 0.0f, y - h / (2.0f * sh), 0.0f);
}

void CFloatText::setScale(float sx, float sy)
{
    if (IHeadWindows* windows = HeadPanelEnv::windows(); m_window && windows)
        windows->setPixelSize(m_window, sx * m_baseWidth, sy * m_baseHeight);
}

void CFloatText::setAlpha(float alpha)
{
    if (IHeadWindows* windows = HeadPanelEnv::windows(); m_window && windows)
        windows->setAlpha(m_window, alpha);
}

void CFloatText::setVisible(bool visible)
{
    if (IHeadWindows* windows = HeadPanelEnv::windows(); m_window && windows)
        windows->setVisible(m_window, visible);
}

void CFloatText::destroy()
{
    if (!m_window)
        return;
    if (IHeadWindows* windows = HeadPanelEnv::windows())
        windows->destroy(m_window);
    m_window = nullptr;
}
