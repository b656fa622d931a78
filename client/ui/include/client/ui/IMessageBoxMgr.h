#pragma once
#include <cstdint>
#include <string>

// A box shown to the player: kind 1 with one button or with confirm and cancel.
struct MessageBoxRequest
{
    std::int32_t kind = 1;
    std::int32_t buttons = 1; // 1 confirm only, 2 confirm and cancel
    std::string title;        // GBK
    std::string content;      // GBK
    std::string confirmLabel; // empty: the layout's
    std::uint8_t options[3] = {0, 0, 0};
};

class MessageBoxUI
{
public:
    virtual ~MessageBoxUI() = default;
    virtual const std::string& getName() const = 0;
    // The box's window and its buttons ("%s/Confirm", "%s/Cancel", "%s/Close"); empty when absent.
    virtual std::string getWindow() const = 0;
    virtual std::string getConfirmButton() const = 0;
    virtual std::string getCancelButton() const = 0;
    virtual std::string getCloseButton() const = 0;
    virtual void show(bool show, bool flag) = 0;
};

// The message boxes of the interface.
class IMessageBoxMgr
{
public:
    // A new hidden box; null (logged) when it cannot be made.
    virtual MessageBoxUI* showMessageBox(const MessageBoxRequest& request) = 0;
    // Shows or hides a box by its name; false when no box has it.
    virtual bool showByName(const std::string& name, bool show, bool flag) = 0;
    // The box a window (the box or one of its parts) belongs to.
    virtual MessageBoxUI* findByWindow(const std::string& windowName) = 0;
    virtual bool destroyMessageBox(const std::string& name) = 0;

protected:
    ~IMessageBoxMgr() = default;
};
