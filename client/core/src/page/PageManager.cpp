#include "client/core/page/PageManager.h"

#include "client/core/log/Client.h"
#include "client/core/page/IActorPage.h"
#include "client/core/page/IGamePage.h"
#include "client/core/page/ILoginPage.h"

PageManager::~PageManager()
{
    if (m_counterTaken == 1)
    {
        m_counter.give();
        m_counterTaken = 0;
    }
}

void PageManager::addPage(IPage* page, const char* what)
{
    if (page)
        m_pages.emplace_back(page);
    else
        CLIENT_LOG_E("[PageManager::init]no %s", what);
}

bool PageManager::init()
{
    if (!m_pages.empty())
    {
        CLIENT_LOG_E("[PageManager::init]pages already built");
        return true;
    }
    bool instanceAllowed = true;
    if (m_counterTaken == 0)
    {
        m_counterTaken = 1;
        // Two clients running already: this one may not log in.
        instanceAllowed = m_counter.take() != ClientExistTwo;
    }

    ILoginPage* login = m_makers.login ? m_makers.login() : nullptr;
    if (login)
        login->setInstanceAllowed(instanceAllowed);
    addPage(login, "log-in page");
    IActorPage* actor = m_makers.actor ? m_makers.actor() : nullptr;
    addPage(actor, "character page");
    IGamePage* game = m_makers.game ? m_makers.game() : nullptr;
    addPage(game, "game page");

    if (actor)
        actor->loadLayouts();
    if (game)
        game->loadScript();
    if (login)
    {
        login->loadScript();
        login->subscribeForm();
        m_current = login;
        login->enter();
    }
    return true;
}

void PageManager::switchTo(std::int32_t pageId)
{
    if (m_current && m_current->getPageId() == pageId)
        return;
    IPage* page = findPage(pageId);
    if (!page)
    {
        CLIENT_LOG_E("[PageManager::switchTo]no page %d", pageId);
        return;
    }
    if (m_current)
        m_current->leave();
    page->enter();
    m_current = page;
}

IPage* PageManager::findPage(std::int32_t pageId)
{
    for (const std::unique_ptr<IPage>& page : m_pages)
    {
        if (page->getPageId() == pageId)
            return page.get();
    }
    return nullptr;
}
