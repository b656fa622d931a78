#include "client/core/msghandler/MainPlayerWindows.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/core/log/Client.h"

IMainPlayerProvider* mainPlayerWindows(IGlobalProvider& provider)
{
    IMainPlayerProvider* windows = provider.getMainPlayerProvider();
    if (!windows)
        CLIENT_LOG_E("[MsgHandler::handle]no main-player windows");
    return windows;
}
