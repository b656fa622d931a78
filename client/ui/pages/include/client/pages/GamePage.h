#pragma once
#include "client/core/page/IGamePage.h"
#include "client/pages/PageContext.h"
#include "tessel/handle/ObjectHandleBase.h"

#include <string>

// Page 2, current while the player is in the world: every received packet goes
// to the module handlers; it watches the connection and starts the automatic
// reconnection when the connection is lost unexpectedly.
class GamePage : public IGamePage, public Tessel::ObjectHandleBase<GamePage>
{
public:
    static const std::uint32_t ReconnectIntervalMs = 10000;

    explicit GamePage(const PageContext& context) : m_context(context) {}

    std::int32_t getPageId() override { return 2; }
    void enter() override;
    void leave() override;
    // Asks to go back to the character page, once until answered.
    void onQuitRequest() override;

    void loadScript() override;
    void onReselectReply(const void* data, std::int32_t length) override;
    void onDuplicateLogin(const void* data, std::int32_t length) override;
    void onForcedOffline(const void* data, std::int32_t length) override;
    void setQuitting(bool quitting) override { m_quitting = quitting; }

    std::int32_t onConnectFailed(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onConnected(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onClosed(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onPacket(std::uint32_t msgId, const void* data, std::int32_t length);

    bool isQuitting() const { return m_quitting; }
    bool isReselectPending() const { return m_reselectPending; }

private:
    void subscribeAll(bool on);
    // A one-button box whose buttons end the program.
    void showConfirm(const std::string& text);
    bool onConfirmClicked(const std::string& windowName);

    PageContext m_context;
    bool m_quitting = false;
    bool m_reselectPending = false;
};
