#pragma once
// Subscriptions of a page: client messages through delegates on the page's
// handle, GUI events through slots that hold only the handle, so a late event
// finds a page that is gone and does nothing.
#include "client/core/log/Client.h"
#include "client/pages/IPageWindows.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/msgserver/ClientMsgServer.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

template <class Page> struct PageSubscription
{
    std::uint32_t id;
    std::int32_t (Page::*method)(std::uint32_t, const void*, std::int32_t);
};

// Subscribes (on) or unsubscribes the page's handlers of client messages.
template <class Page, std::size_t N>
void subscribePage(Tessel::ClientMsgServer* server, Page* page, const PageSubscription<Page> (&list)[N], bool on)
{
    if (!server)
    {
        CLIENT_LOG_E("[pages]no client message server");
        return;
    }
    for (const PageSubscription<Page>& s : list)
    {
        Tessel::ClientMsgServerDelegatePtr holder(new Tessel::ClientMsgServerDelegateTemplate<Page>(s.method, page));
        if (on)
            server->subscribe(s.id, &holder);
        else
            server->unsubscribe(s.id, &holder);
    }
}

// A GUI slot calling target(page).*method while the page lives.
template <class Page, class Target, class GetTarget>
IPageWindows::Handler pageSlot(Page& page, bool (Target::*method)(const std::string&), GetTarget getTarget)
{
    Tessel::ObjectHandle* record = page.Tessel::template ObjectHandleBase<Page>::getHandle();
    record->addRef();
    std::shared_ptr<Tessel::ObjectHandle> handle(record, [](Tessel::ObjectHandle* h) { h->release(); });
    return [handle, method, getTarget](const std::string& name) {
        Page* live = Tessel::ObjectHandleBase<Page>::fromRecord(handle.get());
        return live ? (getTarget(*live).*method)(name) : false;
    };
}

template <class Page> IPageWindows::Handler pageSlot(Page& page, bool (Page::*method)(const std::string&))
{
    return pageSlot(page, method, [](Page& p) -> Page& { return p; });
}
