#pragma once
#include <cstdint>
#include <string>

class ActorPage;
struct CreateCharacterRecord;

// The character creation window ("CreateActor"): the male or female list of model
// heads, eight careers, the name, a 3D preview, and the creation request. Its state
// lives in the character page.
class CreateActorWindow
{
public:
    static const std::uint8_t NoRace = 255;

    explicit CreateActorWindow(ActorPage& page) : m_page(page) {}

    // Loads the layout and subscribes the heads and buttons; once.
    void create();
    bool openCreateWindow();
    void refreshModelList();
    void refreshCareerInfo();
    bool showPreviewModel();
    // The race of the chosen head, NoRace when none is chosen.
    std::uint8_t getChosenRaceId() const;
    void returnToSelection();
    // Timers 3 and 4 of the page: the preview's action about 666 ms after it appears.
    void onPreviewTimer(std::uint32_t id);

    bool onModelClicked(const std::string& windowName);
    bool onModelMouseEnter(const std::string& windowName);
    bool onModelMouseLeave(const std::string& windowName);
    bool onSelectMale(const std::string& windowName);
    bool onSelectFemale(const std::string& windowName);
    bool onCareerClicked(const std::string& windowName);
    bool onCreateClicked(const std::string& windowName);
    bool onCreateConfirmed(const std::string& windowName);
    bool onCreateCancelClicked(const std::string& windowName);
    bool onReturnConfirmed(const std::string& windowName);
    bool onTurn(const std::string& windowName);

    // The career of career button k (0..7): 4 3 1 2 5 6 7 8.
    static std::uint8_t careerOfButton(std::uint32_t button);
    // The creation message (module 0 sub 4 and the 28-byte record).
    static std::string createMessage(const CreateCharacterRecord& record);

private:
    void showRaceBackground();
    void placeCamera(bool creation);
    // The name typed, in GBK, or empty; wide tells its length in characters.
    std::string typedName(std::size_t* characters) const;
    // The first failing check's notice, or null when the choice can be sent.
    const char* checkChoice(bool illegalCharacters) const;
    void selectSex(std::int32_t sex);

    ActorPage& m_page;
    bool m_created = false;
};
