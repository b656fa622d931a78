#pragma once
#include "client/core/page/IPage.h"

// The log-in page (page 0).
class ILoginPage : public IPage
{
public:
    // False when two clients already run on this machine.
    virtual bool setInstanceAllowed(bool allowed) = 0;
    virtual void loadScript() = 0;
    virtual void subscribeForm() = 0;
};
