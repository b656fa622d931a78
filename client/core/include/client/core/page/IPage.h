#pragma once
#include <cstdint>

enum PageId : std::int32_t
{
    PageLogin = 0,
    PageActor = 1,
    PageGame = 2,
};

// One of the three pages the client shows in turn.
class IPage
{
public:
    virtual ~IPage() = default;
    virtual std::int32_t getPageId() = 0;
    // The page becomes current.
    virtual void enter() = 0;
    virtual void leave() = 0;
    virtual void onQuitRequest() {}
    // True when the page takes over closing the client.
    virtual bool ClientClose() { return false; }
};
