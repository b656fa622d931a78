#pragma once
#include "client/core/page/IPage.h"
#include "client/core/page/IPageManager.h"
#include "tessel/process/ClientCounter.h"

#include <functional>
#include <memory>
#include <vector>

class IActorPage;
class IGamePage;
class ILoginPage;

// Builds the log-in, character and game pages once and lets them take turns.
class PageManager : public IPageManager
{
public:
    // How the pages are made; the pages subsystem plugs in its classes.
    struct PageMakers
    {
        std::function<ILoginPage*()> login;
        std::function<IActorPage*()> actor;
        std::function<IGamePage*()> game;
    };
    // The running-client counter.
    struct ClientCounter
    {
        ClientExistNumber (*take)() = &ControlCreating;
        void (*give)() = &CloseControlHandle;
    };

    PageManager() = default;
    // Gives the running-client counter back.
    ~PageManager();
    PageManager(const PageManager&) = delete;
    PageManager& operator=(const PageManager&) = delete;

    void setPageMakers(PageMakers makers) { m_makers = std::move(makers); }
    // Before init.
    void setClientCounter(ClientCounter counter) { m_counter = counter; }
    // Builds and prepares the pages and enters the log-in page; always true.
    bool init();

    // An id that no page has is logged and changes nothing.
    void switchTo(std::int32_t pageId) override;
    IPage* findPage(std::int32_t pageId) override;
    IPage* getCurrentPage() override { return m_current; }

private:
    void addPage(IPage* page, const char* what);

    ClientCounter m_counter;
    PageMakers m_makers;
    std::uint8_t m_counterTaken = 0;
    std::vector<std::unique_ptr<IPage>> m_pages;
    IPage* m_current = nullptr;
};
