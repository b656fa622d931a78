#include "tessel/msgserver/ClientMsgServer.h"
#include "../event/LogCapture.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/msgserver/ClientMsgServerDelegateTemplate.h"
#include "tessel/msgserver/ServerMsgServer.h"
#include "tessel/msgserver/ServerMsgServerDelegateTemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>

using namespace Tessel;

namespace
{
struct Page : ObjectHandleBase<Page>
{
    int calls = 0;
    std::uint32_t lastMsg = 0;
    std::int32_t lastLen = 0;
    std::uint32_t lastConnection = 0;
    std::function<void()> action;

    std::int32_t onMsg(std::uint32_t msgId, const void*, std::int32_t len)
    {
        ++calls;
        lastMsg = msgId;
        lastLen = len;
        if (action)
            action();
        return 0;
    }
    std::int32_t onPeer(std::uint32_t connection, std::uint32_t msgId, const void* data, std::int32_t len)
    {
        lastConnection = connection;
        return onMsg(msgId, data, len);
    }
};

ClientMsgServerDelegatePtr bind(Page& p)
{
    return ClientMsgServerDelegatePtr(new ClientMsgServerDelegateTemplate<Page>(&Page::onMsg, &p));
}

void subscribe(ClientMsgServer& s, std::uint32_t id, Page& p)
{
    ClientMsgServerDelegatePtr holder = bind(p);
    s.subscribe(id, &holder);
}

void unsubscribe(ClientMsgServer& s, std::uint32_t id, Page& p)
{
    ClientMsgServerDelegatePtr holder = bind(p);
    s.unsubscribe(id, &holder);
}
} // namespace

TEST(ClientMsgServer, FiresWithNumberDataAndLength)
{
    ClientMsgServer server;
    Page page;
    subscribe(server, 1036, page);
    const char payload[] = {1, 2, 3};
    server.fire(1036, payload, 3);
    server.fire(1037, payload, 3);
    EXPECT_EQ(page.calls, 1);
    EXPECT_EQ(page.lastMsg, 1036u);
    EXPECT_EQ(page.lastLen, 3);
}

TEST(ClientMsgServer, DuplicateIsRefusedAndLoggedWithTheNumber)
{
    ClientMsgServer server;
    Page page;
    LogCapture log;
    subscribe(server, 1034, page);
    subscribe(server, 1034, page);
    EXPECT_EQ(log.count("ClientMsgServer::subscribe [1034]"), 1);
    server.fire(1034, nullptr, 0);
    EXPECT_EQ(page.calls, 1);
}

TEST(ClientMsgServer, AHandlerThatUnsubscribesAnotherStillSeesItCalledOnce)
{
    ClientMsgServer server;
    Page a, b;
    subscribe(server, 5, a);
    subscribe(server, 5, b);
    a.action = [&] { unsubscribe(server, 5, b); };
    b.action = [&] { unsubscribe(server, 5, a); };
    server.fire(5, nullptr, 0);
    // The snapshot calls both; each removed the other from the table.
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(server.subscriberCount(5), 0u);
    server.fire(5, nullptr, 0);
    EXPECT_EQ(a.calls + b.calls, 2);
}

TEST(ClientMsgServer, DeadTargetIsLoggedOnceAndDropped)
{
    ClientMsgServer server;
    auto page = std::make_unique<Page>();
    subscribe(server, 1036, *page);
    page.reset();
    LogCapture log;
    server.fire(1036, nullptr, 0);
    server.fire(1036, nullptr, 0);
    EXPECT_EQ(log.count("事件回掉对象已经无效"), 1);
    EXPECT_EQ(server.subscriberCount(1036), 0u);
    server.fire(999, nullptr, 0);
    ClientMsgServerDelegatePtr empty;
    server.subscribe(1, &empty);
    server.unsubscribe(1, &empty);
}

TEST(ClientMsgServer, ANewTargetAtADeadOnesAddressIsItsOwnSubscriber)
{
    // Pages built one after another at the same address, as a heap that reuses a
    // freed block does.
    alignas(Page) unsigned char storage[sizeof(Page)];
    ClientMsgServer server;
    Page* first = new (storage) Page;
    subscribe(server, 1034, *first);
    first->~Page();

    // A stranger at that address that never subscribed removes nothing.
    Page* stranger = new (storage) Page;
    unsubscribe(server, 1034, *stranger);
    EXPECT_EQ(server.subscriberCount(1034), 1u);
    stranger->~Page();

    Page* second = new (storage) Page;
    LogCapture log;
    subscribe(server, 1034, *second);
    EXPECT_EQ(log.count("ClientMsgServer::subscribe [1034]"), 0);
    server.fire(1034, nullptr, 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_EQ(log.count("事件回掉对象已经无效"), 0);
    unsubscribe(server, 1034, *second);
    EXPECT_EQ(server.subscriberCount(1034), 0u);
    second->~Page();
}

TEST(ServerMsgServer, CallsLeadWithTheConnection)
{
    ServerMsgServer server;
    Page page;
    ServerMsgServerDelegatePtr holder(new ServerMsgServerDelegateTemplate<Page>(&Page::onPeer, &page));
    server.subscribe(20, &holder);
    ServerMsgServerDelegatePtr again(new ServerMsgServerDelegateTemplate<Page>(&Page::onPeer, &page));
    LogCapture log;
    server.subscribe(20, &again);
    EXPECT_EQ(log.count("ClientMsgServer::subscribe [20]"), 1);
    server.fire(77, 20, nullptr, 6);
    EXPECT_EQ(page.calls, 1);
    EXPECT_EQ(page.lastConnection, 77u);
    EXPECT_EQ(page.lastLen, 6);
    ServerMsgServerDelegatePtr key(new ServerMsgServerDelegateTemplate<Page>(&Page::onPeer, &page));
    server.unsubscribe(20, &key);
    EXPECT_EQ(server.subscriberCount(20), 0u);
}
