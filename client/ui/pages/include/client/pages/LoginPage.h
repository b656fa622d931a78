#pragma once
#include "client/core/page/ILoginPage.h"
#include "client/pages/PageContext.h"
#include "tessel/handle/ObjectHandleBase.h"

#include <string>

// Page 0: the log-in scene, the connection to the log-in server with the
// launcher's ticket and the client version, and the server's answer.
class LoginPage : public ILoginPage, public Tessel::ObjectHandleBase<LoginPage>
{
public:
    explicit LoginPage(const PageContext& context) : m_context(context) {}

    std::int32_t getPageId() override { return 0; }
    void enter() override;
    void leave() override;
    bool setInstanceAllowed(bool allowed) override;
    void loadScript() override;
    void subscribeForm() override;

    void showMessage(const std::string& text);
    void setMessageBoxVisible(bool visible);
    void showForm(bool show);
    void connectToLoginServer();

    std::int32_t onConnectFailed(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onConnected(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onClosed(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onPacket(std::uint32_t msgId, const void* data, std::int32_t length);

    bool onSubmit(const std::string& windowName);
    bool onMessageBoxButton(const std::string& windowName);

    // Where the settings are read: "Game.ini" in the "Config" group (config/ of
    // the client folder), and the version file beside the client folder.
    void setFiles(std::string gameIni, std::string versionIni);

private:
    void subscribeAll(bool on);
    // -1 when "Game.ini" cannot be loaded, else its "userLancher"/"value".
    std::int32_t launcherValue() const;
    void onSessionCheck(const void* data, std::int32_t length);
    void refuse(const char* text);

    PageContext m_context;
    std::string m_accountText;
    bool m_instanceAllowed = true;
    std::string m_gameIni = "Game.ini";
    std::string m_versionIni = "../config/version.ini";
};
