#include "client/living/head/CTeamLeaderIconPanel.h"

#include "HeadElements.h"
#include "client/living/head/HeadPanelEnv.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"

CTeamLeaderIconPanel::CTeamLeaderIconPanel(Ogre::IModelViewWrapper* modelView) : CAnimation(modelView)
{
    Ogre::PanelOverlayElement* panel = HeadElements::makePanel("TeamLeaderIconPanel");
    if (!panel)
        return;
    panel->setTextureName(Ogre::TOgreName("UI_biaoshi_duizhang.dds"));
    panel->setDimensions(32.0f, 32.0f);
    HeadPanelEnv::addToRoot(panel);
    m_anchor = panel;
}

void CTeamLeaderIconPanel::setScreenPosition(float x, float y)
{
    float px = 0.0f, py = 0.0f;
    if (!m_anchor || !toPixels(x, y, px, py))
        return;
    if (m_placementFlag1)
        m_anchor->setPosition(px - 45.0f, py - 5.0f);
    else
        m_anchor->setPosition(px - m_anchor->getUnitWidth() / 2.0f, py - m_anchor->getUnitHeight());
}
