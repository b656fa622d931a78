#pragma once
// The pages' own message boxes (kinds 1 and 2), used while the in-game interface
// has no box manager: a frame with a text, a confirm, maybe a cancel, and a close
// button, made hidden under the root sheet and shown as they are.
#include "client/ui/IMessageBoxMgr.h"

#include <map>
#include <memory>
#include <string>

class IPageWindows;

class PageMessageBoxes : public IMessageBoxMgr
{
public:
    struct WindowTypes
    {
        std::string frame = "DefaultWindow";
        std::string text = "DefaultWindow";
        std::string button = "DefaultWindow";
    };

    explicit PageMessageBoxes(IPageWindows* windows);
    PageMessageBoxes(IPageWindows* windows, WindowTypes types);
    ~PageMessageBoxes();

    // Boxes hidden by then are destroyed first.
    MessageBoxUI* showMessageBox(const MessageBoxRequest& request) override;
    bool showByName(const std::string& name, bool show, bool flag) override;
    MessageBoxUI* findByWindow(const std::string& windowName) override;
    bool destroyMessageBox(const std::string& name) override;

    std::size_t size() const { return m_boxes.size(); }

private:
    class Box;

    IPageWindows* m_windows;
    WindowTypes m_types;
    std::map<std::string, std::unique_ptr<Box>> m_boxes;
    std::uint32_t m_counter = 0;
};
