#pragma once
#include "client/core/page/IPage.h"

// The character page (page 1).
class IActorPage : public IPage
{
public:
    // Builds the page's windows once.
    virtual void loadLayouts() = 0;
    // The server line list sent while the player is in the game.
    virtual void onInGameLineList(const void* data, std::int32_t length) = 0;
};
