#pragma once
#include <cstdint>

class IPage;

// Keeps the current page and switches between the pages.
class IPageManager
{
public:
    virtual void switchTo(std::int32_t pageId) = 0;
    virtual IPage* findPage(std::int32_t pageId) = 0;
    virtual IPage* getCurrentPage() = 0;

protected:
    ~IPageManager() = default;
};
