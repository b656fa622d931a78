#include "client/pages/LoginRoadPages.h"

#include "client/pages/ActorPage.h"
#include "client/pages/CeguiPageWindows.h"
#include "client/pages/GamePage.h"
#include "client/pages/LoginPage.h"
#include "client/pages/PageMessageBoxes.h"

LoginRoadPages::LoginRoadPages(IGlobalProvider& provider)
    : m_provider(provider), m_windows(std::make_unique<CeguiPageWindows>()),
      m_boxes(std::make_unique<PageMessageBoxes>(m_windows.get()))
{
}

LoginRoadPages::~LoginRoadPages() = default;

PageManager::PageMakers LoginRoadPages::makers()
{
    const PageContext context(m_provider, m_windows.get(), m_boxes.get());
    PageManager::PageMakers makers;
    makers.login = [context] { return new LoginPage(context); };
    makers.actor = [context] { return new ActorPage(context); };
    makers.game = [context] { return new GamePage(context); };
    return makers;
}
