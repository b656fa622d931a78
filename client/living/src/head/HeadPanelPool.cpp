#include "client/living/head/HeadPanelPool.h"

#include "client/core/log/Client.h"
#include "client/living/head/CAnimation.h"
#include "client/living/head/CBloodBar.h"
#include "client/living/head/CFeetDownPanel.h"
#include "client/living/head/CFeetDownText.h"
#include "client/living/head/CHeadUpIconPanel.h"
#include "client/living/head/CVipIconPanel.h"

#include <algorithm>
#include <exception>
#include <new>

HeadPanelPool::~HeadPanelPool()
{
    releaseAll();
}

template <class T> T* HeadPanelPool::add(T* panel)
{
    flushEnded();
    if (panel)
        m_panels.push_back(panel);
    return panel;
}

CAnimation* HeadPanelPool::createAnimation()
{
    return add(new (std::nothrow) CAnimation(nullptr));
}

CFeetDownPanel* HeadPanelPool::createFeetDownPanel(Ogre::IModelViewWrapper* modelView,
                                                   Ogre::OverlayElement*& anchor)
{
    anchor = nullptr;
    CFeetDownPanel* panel = add(new (std::nothrow) CFeetDownPanel(modelView));
    if (panel)
        anchor = panel->createAnchor();
    return panel;
}

CHeadUpIconPanel* HeadPanelPool::createHeadUpIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t kind)
{
    return add(new (std::nothrow) CHeadUpIconPanel(modelView, kind));
}

CFeetDownText* HeadPanelPool::createFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text,
                                                 Ogre::OverlayElement* anchor, std::int32_t line,
                                                 std::int32_t style, const std::string& font)
{
    return add(new (std::nothrow) CFeetDownText(modelView, text, anchor, line, style, font));
}

CFeetDownText* HeadPanelPool::createFeetDownText(Ogre::IModelViewWrapper* modelView, const char* text,
                                                 Ogre::OverlayElement* anchor, std::int32_t line, float r,
                                                 float g, float b, float a, const std::string& font)
{
    return add(new (std::nothrow) CFeetDownText(modelView, text, anchor, line, r, g, b, a, font));
}

CBloodBar* HeadPanelPool::createBloodBar(Ogre::IModelViewWrapper* modelView, const std::string& name)
{
    return add(new (std::nothrow) CBloodBar(modelView, name));
}

CVipIconPanel* HeadPanelPool::createVipIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t level,
                                                 std::int32_t halfWidth)
{
    return add(new (std::nothrow) CVipIconPanel(modelView, level, halfWidth));
}

bool HeadPanelPool::holds(const CAnimation* panel) const
{
    return panel && std::find(m_panels.begin(), m_panels.end(), panel) != m_panels.end();
}

void HeadPanelPool::release(CAnimation* panel)
{
    flushEnded();
    if (!panel)
        return;
    const std::size_t before = m_panels.size();
    m_panels.remove(panel);
    if (m_panels.size() == before)
        return;
    try
    {
        delete panel;
    }
    catch (const std::exception& e)
    {
        CLIENT_LOG_E("[HeadPanelPool::release]a panel failed while going: %s", e.what());
    }
    catch (...)
    {
        CLIENT_LOG_E("[HeadPanelPool::release]a panel failed while going");
    }
}

void HeadPanelPool::releaseEnded(CAnimation* panel)
{
    if (!holds(panel))
        return;
    m_panels.remove(panel);
    const auto listeners = m_endListeners;
    for (const auto& entry : listeners)
        entry.second(panel);
    m_ended.push_back(panel);
}

void HeadPanelPool::flushEnded()
{
    std::vector<CAnimation*> ended;
    ended.swap(m_ended);
    for (CAnimation* panel : ended)
        delete panel;
}

void HeadPanelPool::releaseAll()
{
    flushEnded();
    std::list<CAnimation*> panels;
    panels.swap(m_panels);
    for (CAnimation* panel : panels)
        delete panel;
}

void HeadPanelPool::setEndListener(const void* key, EndListener listener)
{
    for (auto it = m_endListeners.begin(); it != m_endListeners.end(); ++it)
        if (it->first == key)
        {
            m_endListeners.erase(it);
            break;
        }
    if (listener)
        m_endListeners.emplace_back(key, std::move(listener));
}
