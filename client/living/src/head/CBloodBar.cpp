#include "client/living/head/CBloodBar.h"

#include "HeadElements.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"
#include "client/living/head/HeadPanelEnv.h"
#include "client/living/head/IHeadWindows.h"
#include "client/tables/IGlobalCfg.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"
#include "tessel/property/CPropertySet.h"

#include <cmath>
#include <cstdio>

namespace
{
// The global setting that raises the bar by that many pixels.
const unsigned kBarRaiseKey = 7;

std::string positionText(int x, int y)
{
    char text[64];
    std::snprintf(text, sizeof text, "{{0,%d},{0,%d}}", x, y);
    return text;
}
} // namespace

CBloodBar::CBloodBar(Ogre::IModelViewWrapper* modelView, const std::string& name) : CAnimation(modelView)
{
    createWindows(name);
}

CBloodBar::~CBloodBar()
{
    if (IHeadWindows* windows = HeadPanelEnv::windows())
        for (HeadWindow* w : {m_cover, m_progress, m_background})
            if (w)
                windows->destroy(w);
}

void CBloodBar::createWindows(const std::string& name)
{
    if (Ogre::PanelOverlayElement* anchor = HeadElements::makePanel("BloodBar"))
    {
        HeadPanelEnv::addToRoot(anchor);
        m_anchor = anchor;
    }
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!windows)
        return;
    m_background = windows->create("VizeZida/StaticImage", name + "/BloodBar_BackGround");
    if (!m_background)
    {
        CLIENT_LOG_E("[CBloodBar]no window %s/BloodBar_BackGround; the bar is not shown", name.c_str());
        return;
    }
    windows->setPixelSize(m_background, 62.0f, 7.0f);
    windows->setProperty(m_background, "FrameEnabled", "false");
    windows->setProperty(m_background, "Image", "RadorAviz_03/zhandou_xuetiao_1");
    windows->setProperty(m_background, "Position", "{{0,500},{0,400}}");
    windows->setVisible(m_background, false);
    windows->addToRoot(m_background);

    m_progress = windows->create("VizeZida/HPBarEx", name + "/BloodBar_Process");
    if (!m_progress)
        return;
    windows->setPixelSize(m_progress, 62.0f, 7.0f);
    windows->setProperty(m_progress, "NormalImage", "RadorAviz_03/zhandou_xuetiao_2");
    windows->setProperty(m_progress, "StepSize", "0.01");
    windows->setProperty(m_progress, "CurrentProgress", "0.5");
    windows->setProperty(m_progress, "Position", "{{0,0},{0,0}}");
    windows->addChild(m_background, m_progress);

    m_cover = windows->create("VizeZida/StaticImage", name + "/BloodBar_Cover");
    if (!m_cover)
        return;
    windows->setPixelSize(m_cover, 62.0f, 7.0f);
    windows->setProperty(m_cover, "FrameEnabled", "false");
    windows->setProperty(m_cover, "Image", "RadorAviz_03/zhandou_xuetiao_3");
    windows->setProperty(m_cover, "Position", "{{0,0},{0,0}}");
    windows->addChild(m_progress, m_cover);
}

void CBloodBar::setScreenPosition(float x, float y)
{
    if (!m_anchor)
        return;
    float w = 0.0f, h = 0.0f;
    if (!viewportSize(w, h))
        return;
    std::int32_t raise = 0;
    if (IGlobalProvider* provider = HeadPanelEnv::provider())
        if (IGlobalCfg* cfg = provider->getGlobalCfg())
            raise = cfg->getProperties().getInt(kBarRaiseKey, 0);
    const float X = x * w - 31.0f;
    const float Y = y * h - static_cast<float>(raise) + 30.0f;
    if (!(std::fabs(X) <= kFarPixels && std::fabs(Y) <= kFarPixels))
        return;
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (windows && m_background)
        windows->setProperty(m_background, "Position",
                             positionText(static_cast<int>(X), static_cast<int>(Y)));
}

void CBloodBar::show()
{
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!windows || !m_background)
        return;
    windows->activate(m_background);
    windows->setVisible(m_background, true);
}

void CBloodBar::hide()
{
    if (IHeadWindows* windows = HeadPanelEnv::windows(); windows && m_background)
        windows->setVisible(m_background, false);
}

void CBloodBar::setProgress(float progress)
{
    IHeadWindows* windows = HeadPanelEnv::windows();
    if (!windows || !m_progress)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(progress));
    windows->setProperty(m_progress, "CurrentProgress", text);
}
