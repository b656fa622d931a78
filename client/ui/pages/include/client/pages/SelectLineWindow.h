#pragma once
#include <cstdint>
#include <string>

class ActorPage;
struct ServerLineEntry;

// The line selection window ("TmpSelectLine"): ten rows cloned from a template,
// each showing a server line's mode, load and description. Its state (the
// selection, the in-game mode) lives in the character page.
class SelectLineWindow
{
public:
    explicit SelectLineWindow(ActorPage& page) : m_page(page) {}

    // Loads the layout and builds the ten rows; once.
    void create();
    // Refreshes the rows from the line list and shows the window.
    void buildLineWindow();
    void onInGameLineList(const void* data, std::int32_t length);
    bool confirmLine(const std::string& windowName);
    bool pickLine(const std::string& windowName);
    bool pickAndConfirmLine(const std::string& windowName);
    bool hoverLine(const std::string& windowName);
    bool unhoverLine(const std::string& windowName);
    bool closeLineWindow(const std::string& windowName);

    // The load text of a line: "维护", "爆满", "流畅" or "拥挤".
    static const char* loadText(std::uint8_t open, std::int32_t players, std::int32_t maxPlayers,
                                std::int32_t comfortLimit);
    static std::string rowName(std::uint32_t row, const char* part = "");

private:
    // The selected entry, or the first open one when the selection is out of the list.
    const ServerLineEntry* chosenLine();
    bool confirmBeforeGame();
    bool confirmInGame();
    std::int32_t comfortLimit() const;

    ActorPage& m_page;
    bool m_created = false;
};
