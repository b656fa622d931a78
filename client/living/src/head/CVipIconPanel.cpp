#include "client/living/head/CVipIconPanel.h"

#include "HeadElements.h"
#include "client/living/head/HeadPanelEnv.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"

CVipIconPanel::CVipIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t level, std::int32_t offsetX)
    : CAnimation(modelView), m_offsetX(offsetX)
{
    Ogre::PanelOverlayElement* panel = HeadElements::makePanel("VipIconPanel");
    if (!panel)
        return;
    panel->setDimensions(36.0f, 15.0f);
    if (level >= 1 && level <= 5)
        panel->setTextureName(Ogre::TOgreName("UI_biaoshi_VIP" + std::to_string(level) + ".png"));
    HeadPanelEnv::addToRoot(panel);
    m_anchor = panel;
}

void CVipIconPanel::place(float x, float y)
{
    float px = 0.0f, py = 0.0f;
    if (!m_anchor || !toPixels(x, y, px, py))
        return;
    m_anchor->setPosition(px + static_cast<float>(m_offsetX) + 2.0f, py + 10.0f);
}

void CVipIconPanel::setScreenPosition(float x, float y)
{
    place(x, y);
}

void CVipIconPanel::followScreenPosition(float x, float y)
{
    const double dx = x, dy = y;
    if (dx >= 0.5 && dx < 0.51 && dy > 0.583 && dy < 0.59)
        place(x, y);
}
