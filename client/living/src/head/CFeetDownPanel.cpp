#include "client/living/head/CFeetDownPanel.h"

#include "HeadElements.h"
#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/entity/IEntity.h"
#include "client/entity/IGameLiving.h"
#include "client/living/head/HeadPanelEnv.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"

CFeetDownPanel::CFeetDownPanel(Ogre::IModelViewWrapper* modelView) : CAnimation(modelView) {}

Ogre::OverlayElement* CFeetDownPanel::createAnchor()
{
    if (m_anchor)
        return m_anchor;
    m_anchor = HeadElements::makePanel("FeetDownPanel");
    if (m_anchor)
        HeadPanelEnv::addToRoot(m_anchor);
    return m_anchor;
}

void CFeetDownPanel::setScreenPosition(float x, float y)
{
    float px = 0.0f, py = 0.0f;
    if (!toPixels(x, y, px, py))
        return;
    if (m_anchor)
        m_anchor->setPosition(px - m_contentWidth / 2.0f, py + 10.0f);
    // The main player's VIP icon follows the main player's own panel only: another
    // entity's panel passing the screen centre must not pull it away.
    IGlobalProvider* provider = HeadPanelEnv::provider();
    IEntity* player = provider ? provider->getMainPlayer() : nullptr;
    IGameLiving* view = player ? player->getView() : nullptr;
    if (view && m_modelView && view->getModelView() == m_modelView)
        view->moveVipIcon(x, y);
}

void CFeetDownPanel::setContentWidth(float width)
{
    m_contentWidth = width;
    if (!m_anchor)
        return;
    for (const auto& child : m_anchor->getChildren())
    {
        const int cw = static_cast<int>(child.second->getUnitWidth());
        if (width > static_cast<float>(cw))
            child.second->setLeft((width - static_cast<float>(cw)) / 2.0f);
    }
}
