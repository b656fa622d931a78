#pragma once
#include "client/core/page/IPage.h"

// The game page (page 2).
class IGamePage : public IPage
{
public:
    virtual void loadScript() = 0;
    virtual void onReselectReply(const void* data, std::int32_t length) = 0;
    virtual void onDuplicateLogin(const void* data, std::int32_t length) = 0;
    virtual void onForcedOffline(const void* data, std::int32_t length) = 0;
    // Set when the session is over for good: a lost connection then ends nothing more.
    virtual void setQuitting(bool quitting) = 0;
};
