#pragma once
#include "client/core/login/LoginRecords.h"
#include "client/core/page/IActorPage.h"
#include "client/pages/CharacterRecord.h"
#include "client/pages/CreateActorWindow.h"
#include "client/pages/IPageWindows.h"
#include "client/pages/PageContext.h"
#include "client/pages/SelectActorWindow.h"
#include "client/pages/SelectLineWindow.h"
#include "client/tables/IRaceCfg.h"
#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/timer/ITimerSink.h"

#include <array>
#include <string>
#include <vector>

class MessageBoxUI;

namespace Ogre
{
class IModelViewWrapper;
}

// Page 1, between the log-in and the game: obtains a line from the log-in
// server, logs in on the line server, receives the character list and sends
// the chosen character into the game. It also carries the automatic
// reconnection after a lost connection.
class ActorPage : public IActorPage, public Tessel::ITimerSink, public Tessel::ObjectHandleBase<ActorPage>
{
public:
    enum LoginState : std::uint8_t
    {
        enLoginState_None = 0,
        enLoginState_SelectLine = 1,
        enLoginState_ConnectLoginServer = 2,
        enLoginState_LoginServerConnected = 3,
        enLoginState_ConnectLineServer = 4,
        enLoginState_LineServerConnected = 5,
        enLoginState_SelectActor = 6,
        enLoginState_Error_WaitClose = 7,
    };
    enum TimerId : std::uint32_t
    {
        TimerReconnect = 0,
        TimerEnterGame = 1,
        TimerResume = 2,
        TimerModelFade = 3,
        TimerModelAction = 4,
        TimerSelectLine = 5,
    };
    static const std::uint32_t SelectLineTimeoutMs = 180000;

    // Delegates and GUI slots bind to the page's own handle; the timers to the sink's.
    using Tessel::ObjectHandleBase<ActorPage>::getHandle;

    explicit ActorPage(const PageContext& context);
    ~ActorPage() override;

    std::int32_t getPageId() override { return 1; }
    void enter() override;
    void leave() override;
    bool ClientClose() override;
    void loadLayouts() override;
    void onInGameLineList(const void* data, std::int32_t length) override;

    std::int32_t onTimer(std::uint32_t id) override;

    // Called by the game page.
    void startReconnectTimer(std::uint32_t intervalMs);
    void setFirstEntry(bool first) { m_firstEntry = first; }
    // Called by the character selection window.
    void enterGame();
    bool loadGameUi();
    // Set by the in-game interface when its layouts are loaded.
    void setUiLoaded(bool loaded) { m_uiLoaded = loaded; }
    void setSelectedIndex(std::uint8_t index) { m_selectedIndex = index; }

    // The page's notices: one-button boxes in the shade layer.
    void showNotice(const std::string& text);
    // A confirm-and-cancel box in place of any open one; cancel and close close it.
    void openQuestion(const std::string& text, const std::string& confirmLabel, IPageWindows::Handler onConfirm);
    // Closes the open box and hides the shade layer.
    void closeMessageBox();
    // Closes the open box only.
    void closeMessageBoxOnly();
    bool onNoticeConfirmed(const std::string& windowName);
    bool onMessageBoxHidden(const std::string& windowName);
    bool onNoticeClosed(const std::string& windowName);

    // The selection window's operations.
    void showSelectWindow();
    void refreshActorList();
    void openSelectionFromLogin();
    // The level the loading screen shows for the character entering the game.
    std::int32_t getEnteringLevel() const;
    // Where the selection history is read ("Config" group) and written (a plain file).
    void setHistoryFiles(const std::string& readName, const std::string& writePath);

    std::int32_t onConnectOK(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onConnectError(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onClosed(std::uint32_t msgId, const void* data, std::int32_t length);
    std::int32_t onPacket(std::uint32_t msgId, const void* data, std::int32_t length);

    void onLineChoiceReply(const LineChoiceReply& reply);

    std::uint8_t getLoginState() const { return m_loginState; }
    bool isReconnecting() const { return m_reconnectTimerOn; }
    bool isUiLoaded() const { return m_uiLoaded; }
    bool isQuitAfterNotice() const { return m_quitAfterNotice; }
    const std::vector<CharacterRecord>& getCharacters() const { return m_characters; }
    std::int32_t getStep() const { return m_step; }
    std::uint8_t getSelectedIndex() const { return m_selectedIndex; }
    const std::vector<std::int64_t>& getSelectionHistory() const { return m_selectionHistory; }
    const std::string& getCreatedName() const { return m_createdName; }
    const std::vector<Ogre::IModelViewWrapper*>& getListModels() const { return m_listModels; }
    Ogre::IModelViewWrapper* getPreviewModel() const { return m_previewModel; }
    std::uint8_t getChosenCareer() const { return m_chosenCareer; }
    std::uint8_t getChosenModelIndex() const { return m_chosenModelIndex; }
    std::int32_t getChosenSex() const { return m_chosenSex; }
    SelectLineWindow& lineWindow() { return m_lineWindow; }
    SelectActorWindow& selectWindow() { return m_selectWindow; }
    CreateActorWindow& createWindow() { return m_createWindow; }

private:
    friend class SelectLineWindow;
    friend class SelectActorWindow;
    friend class CreateActorWindow;

    void subscribeAll(bool on);
    bool setTimer(std::uint32_t id, std::uint32_t intervalMs, const char* name);
    void killTimer(std::uint32_t id);
    void sendLineChoice();
    void sendLineLogin();
    void onLineLoginResult(const void* data, std::int32_t length);
    void onCharacterList(const void* data, std::int32_t length);
    void onChangeLineReply(const void* data, std::int32_t length);
    void onDuplicateLogin(const void* data, std::int32_t length);
    void connectToLine(const ServerLineEntry& entry);
    bool initPanels();
    // Restarts the log-in scenes' UI animations.
    void restartLoginAnimations();

    PageContext m_context;
    std::vector<CharacterRecord> m_characters;
    std::uint8_t m_loginState = enLoginState_None;
    bool m_reconnectTimerOn = false;
    bool m_firstEntry = true;
    bool m_uiLoaded = false;
    LineChoiceReply m_savedLineReply{};
    bool m_inGameLineList = false;
    // The open box by name: the box manager may have dropped a box the page still remembers.
    std::string m_openMessageBox;
    std::int32_t m_step = 0;
    bool m_quitAfterNotice = false;
    std::uint8_t m_selectedLine = 0;
    std::uint8_t m_selectedIndex = 0;
    // The character windows' state.
    std::vector<Ogre::IModelViewWrapper*> m_listModels;
    Ogre::IModelViewWrapper* m_previewModel = nullptr;
    std::vector<std::int64_t> m_selectionHistory;
    std::string m_createdName;
    std::int32_t m_modelNameCounter = 1;
    std::int32_t m_chosenSex = 0;
    std::uint8_t m_chosenModelIndex = 0;
    std::uint8_t m_chosenCareer = 0;
    std::int32_t m_variantKey = 1;
    std::vector<RaceRecord> m_raceChoices;
    std::string m_historyName = "ActorSelectHistory.ini";
    std::string m_historyPath = "config\\ActorSelectHistory.ini";
    SelectLineWindow m_lineWindow;
    SelectActorWindow m_selectWindow;
    CreateActorWindow m_createWindow;
};
