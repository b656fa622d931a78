#pragma once
#include "client/core/page/PageManager.h"

#include <memory>

class IGlobalProvider;
class IPageWindows;
class PageMessageBoxes;

// The pages of the log-in road with the GUI they share: the page manager's
// makers build them on CEGUI's windows.
class LoginRoadPages
{
public:
    explicit LoginRoadPages(IGlobalProvider& provider);
    ~LoginRoadPages();
    LoginRoadPages(const LoginRoadPages&) = delete;
    LoginRoadPages& operator=(const LoginRoadPages&) = delete;

    PageManager::PageMakers makers();

private:
    IGlobalProvider& m_provider;
    std::unique_ptr<IPageWindows> m_windows;
    std::unique_ptr<PageMessageBoxes> m_boxes;
};
