#pragma once
// What every page reaches besides the registry: the GUI and the boxes it
// falls back on while the in-game interface has no box manager.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class IGlobalProvider;
class IMessageBoxMgr;
class IPageWindows;
class MessageBoxUI;
struct TableVector3;

class PageContext
{
public:
    PageContext(IGlobalProvider& provider, IPageWindows* windows, IMessageBoxMgr* ownBoxes)
        : m_provider(provider), m_windows(windows), m_ownBoxes(ownBoxes)
    {
    }

    IGlobalProvider& provider() const { return m_provider; }
    // Null without a GUI; callers check.
    IPageWindows* windows() const { return m_windows; }
    // The main-player provider's manager when there is one, else the pages' own.
    IMessageBoxMgr* boxes() const;
    // A new hidden one-button box titled "确认框" with the text; null (logged) without
    // boxes or GUI. option is the request's first option byte.
    MessageBoxUI* makeConfirmBox(const std::string& text, std::uint8_t option) const;
    // The same with confirm and cancel; an empty label keeps the box's own.
    MessageBoxUI* makeQuestionBox(const std::string& text, const std::string& confirmLabel) const;
    // Sends one message on the client socket; false (logged) without one or when refused.
    bool send(const void* data, std::size_t length, const char* what) const;
    // Closes the client socket when there is one.
    void closeSocket() const;
    // Connects to the launch data's address with the zero record; false (logged) when it cannot start.
    bool connectToLoginServer(const char* logText) const;
    bool connectTo(const std::string& address, std::int32_t port) const;
    // Ends the main loop.
    void postQuit() const;
    // Runs a script file when there is a script engine.
    void runScript(const char* path) const;
    // Fires a client event with the record {pointer to a byte, 1}.
    void fireEvent(std::uint32_t id) const;
    // The camera scheme of the system settings (0 without them).
    std::int32_t cameraScheme() const;
    // Places the 3D world's camera from the selection or the creation fields of the scheme's record.
    void placeSelectCamera() const;
    void placeCreateCamera() const;
    // Whether a Ctrl key is held now; false (logged) without a way to ask.
    bool isCtrlHeld() const;
    void setCtrlQuery(std::function<bool()> query) { m_ctrlHeld = std::move(query); }

private:
    void placeCamera(const TableVector3& position, const TableVector3& direction, float fieldOfView,
                     float nearClip, float farClip, float orthoWidth, float orthoHeight) const;

    IGlobalProvider& m_provider;
    IPageWindows* m_windows;
    IMessageBoxMgr* m_ownBoxes;
    std::function<bool()> m_ctrlHeld;
};
