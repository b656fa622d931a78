#pragma once
#include "client/core/clientsocket/IClientSocketClient.h"
#include "client/core/entity/IEntitySystemCreator.h"
#include "client/core/page/IActorPage.h"
#include "client/core/page/IGamePage.h"
#include "client/core/page/ILoginPage.h"
#include "tessel/timer/ITimeAxis.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

// A client socket that keeps what is sent.
class MockClientSocket : public IClientSocketClient
{
public:
    MockClientSocket()
    {
        ON_CALL(*this, send(::testing::_, ::testing::_))
            .WillByDefault(
                [this](const void* data, std::int32_t length)
                {
                    const auto* bytes = static_cast<const std::uint8_t*>(data);
                    sent.emplace_back(bytes, bytes + length);
                    return 1;
                });
    }
    MOCK_METHOD(int, connect, (const char* host, std::int32_t port, const ProxySettings& proxy), (override));
    MOCK_METHOD(void, close, (), (override));
    MOCK_METHOD(int, send, (const void* data, std::int32_t length), (override));
    MOCK_METHOD(bool, isConnected, (), (override));

    std::vector<std::vector<std::uint8_t>> sent;
};

class MockEntitySystemCreator : public IEntitySystemCreator
{
public:
    explicit MockEntitySystemCreator(std::string name)
    {
        ON_CALL(*this, getName()).WillByDefault([name] { return Tessel::String(name); });
    }
    // Tests may delete it from its release.
    virtual ~MockEntitySystemCreator() = default;
    MOCK_METHOD(void, release, (), (override));
    MOCK_METHOD(IEntitySystem*, create, (), (override));
    MOCK_METHOD(Tessel::String, getName, (), (override));
};

#define KORV_MOCK_PAGE_METHODS(id)                                                                           \
    MOCK_METHOD(std::int32_t, getPageId, (), (override));                                                    \
    MOCK_METHOD(void, enter, (), (override));                                                                \
    MOCK_METHOD(void, leave, (), (override));                                                                \
    void setUpPageId()                                                                                       \
    {                                                                                                        \
        ON_CALL(*this, getPageId()).WillByDefault(::testing::Return(id));                                    \
    }

class MockLoginPage : public ILoginPage
{
public:
    MockLoginPage() { setUpPageId(); }
    KORV_MOCK_PAGE_METHODS(PageLogin)
    MOCK_METHOD(bool, setInstanceAllowed, (bool allowed), (override));
    MOCK_METHOD(void, loadScript, (), (override));
    MOCK_METHOD(void, subscribeForm, (), (override));
};

class MockActorPage : public IActorPage
{
public:
    MockActorPage() { setUpPageId(); }
    KORV_MOCK_PAGE_METHODS(PageActor)
    MOCK_METHOD(void, loadLayouts, (), (override));
    MOCK_METHOD(void, onInGameLineList, (const void* data, std::int32_t length), (override));
};

class MockGamePage : public IGamePage
{
public:
    MockGamePage() { setUpPageId(); }
    KORV_MOCK_PAGE_METHODS(PageGame)
    MOCK_METHOD(void, loadScript, (), (override));
    MOCK_METHOD(void, onReselectReply, (const void* data, std::int32_t length), (override));
    MOCK_METHOD(void, onDuplicateLogin, (const void* data, std::int32_t length), (override));
    MOCK_METHOD(void, onForcedOffline, (const void* data, std::int32_t length), (override));
    MOCK_METHOD(void, setQuitting, (bool quitting), (override));
};

class MockTimeAxis : public Tessel::ITimeAxis
{
public:
    MOCK_METHOD(bool, start, (bool useWaitableTimer), (override));
    MOCK_METHOD(void, stop, (), (override));
    MOCK_METHOD(bool, setTimer,
                (std::uint32_t id, Tessel::ITimerSink* sink, std::uint32_t interval, const char* name,
                 std::int32_t repeat),
                (override));
    MOCK_METHOD(void, killTimer, (std::uint32_t id, Tessel::ITimerSink* sink), (override));
    MOCK_METHOD(void, update, (), (override));
};
