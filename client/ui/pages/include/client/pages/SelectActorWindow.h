#pragma once
#include <cstdint>
#include <string>

class ActorPage;
struct CharacterRecord;
namespace Ogre
{
class IModelViewWrapper;
}

// The character selection window ("TmpSelectActor"): four slots with the account's
// characters as dressed models, their name, career, level and id, entering the game,
// deleting one and going to the creation window. Its state lives in the character page.
class SelectActorWindow
{
public:
    explicit SelectActorWindow(ActorPage& page) : m_page(page) {}

    // Loads the layout with the shade layer and subscribes the slots and buttons; once.
    void create();
    void showSelectWindow();
    void refreshActorList();
    void refreshSelectedInfo();
    void showActorInfo(bool show, std::uint8_t index);
    std::int32_t getEnteringLevel() const;

    bool onActorClicked(const std::string& windowName);
    bool onActorDoubleClicked(const std::string& windowName);
    bool onActorMouseEnter(const std::string& windowName);
    bool onActorMouseLeave(const std::string& windowName);
    bool onEnterGameClicked(const std::string& windowName);
    bool onCreateActorClicked(const std::string& windowName);
    bool onDeleteActorClicked(const std::string& windowName);
    bool onDeleteConfirmed(const std::string& windowName);

    // The career's name ("刀客" ... "医师"), empty outside 1..8.
    static const char* careerName(std::int32_t career);
    static std::string slotName(std::uint32_t slot, const char* part = "");

private:
    void readHistory();
    void writeHistory(std::int64_t enteredId);
    void dress(Ogre::IModelViewWrapper& model, const CharacterRecord& character);
    // The slot of the window that fired, from its window ID.
    std::uint32_t slotOf(const std::string& windowName) const;

    ActorPage& m_page;
    bool m_created = false;
};
