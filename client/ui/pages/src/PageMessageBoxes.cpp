#include "client/pages/PageMessageBoxes.h"

#include "client/core/log/Client.h"
#include "client/pages/IPageWindows.h"

#include <cstdio>

class PageMessageBoxes::Box : public MessageBoxUI
{
public:
    Box(IPageWindows& windows, std::string name, bool cancel) : m_windows(windows), m_name(std::move(name)), m_cancel(cancel)
    {
    }

    const std::string& getName() const override { return m_name; }
    std::string getWindow() const override { return m_name; }
    std::string getConfirmButton() const override { return part("/Confirm"); }
    std::string getCancelButton() const override { return m_cancel ? part("/Cancel") : std::string(); }
    std::string getCloseButton() const override { return part("/Close"); }
    // No placement rules yet: shown where the box stands, in front.
    void show(bool show, bool) override
    {
        m_windows.setVisible(m_name, show);
        if (show)
        {
            m_windows.setAlwaysOnTop(m_name, true);
            m_windows.moveToFront(m_name);
        }
    }

private:
    std::string part(const char* suffix) const
    {
        const std::string name = m_name + suffix;
        return m_windows.exists(name) ? name : std::string();
    }

    IPageWindows& m_windows;
    std::string m_name;
    bool m_cancel;
};

PageMessageBoxes::PageMessageBoxes(IPageWindows* windows) : PageMessageBoxes(windows, WindowTypes()) {}

PageMessageBoxes::PageMessageBoxes(IPageWindows* windows, WindowTypes types) : m_windows(windows), m_types(std::move(types))
{
}

PageMessageBoxes::~PageMessageBoxes() = default;

MessageBoxUI* PageMessageBoxes::showMessageBox(const MessageBoxRequest& request)
{
    if (!m_windows)
    {
        CLIENT_LOG_E("[PageMessageBoxes::showMessageBox]no GUI: %s", request.content.c_str());
        return nullptr;
    }
    if (request.kind != 1 && request.kind != 2)
    {
        CLIENT_LOG_E("[PageMessageBoxes::showMessageBox]kind %d not supported", request.kind);
        return nullptr;
    }
    // Boxes closed before go now, so notices shown one after another do not pile up.
    for (auto it = m_boxes.begin(); it != m_boxes.end();)
    {
        if (m_windows->isVisible(it->first))
            ++it;
        else
        {
            m_windows->destroyWindow(it->first);
            it = m_boxes.erase(it);
        }
    }
    char name[32];
    std::snprintf(name, sizeof name, "PageMessageBox%u", ++m_counter);
    if (m_boxes.count(name) || m_windows->exists(name) || !m_windows->createWindow(m_types.frame, name))
    {
        CLIENT_LOG_E("[PageMessageBoxes::showMessageBox]cannot make box %s", name);
        return nullptr;
    }
    const std::string frame = name;
    const bool cancel = request.buttons == 2;
    bool ok = m_windows->createWindow(m_types.text, frame + "/Title") &&
              m_windows->createWindow(m_types.text, frame + "/Text") &&
              m_windows->createWindow(m_types.button, frame + "/Confirm") &&
              m_windows->createWindow(m_types.button, frame + "/Close");
    if (ok && cancel)
        ok = m_windows->createWindow(m_types.button, frame + "/Cancel");
    if (!ok)
    {
        CLIENT_LOG_E("[PageMessageBoxes::showMessageBox]cannot make the parts of box %s", name);
        m_windows->destroyWindow(frame);
        return nullptr;
    }
    // Our own look: a 360 x 180 frame in the middle of the screen, the text above the buttons.
    m_windows->setProperty(frame, "Area", "{{0.5,-180},{0.5,-90},{0.5,180},{0.5,90}}");
    m_windows->setProperty(frame + "/Title", "Area", "{{0,12},{0,6},{1,-40},{0,30}}");
    m_windows->setProperty(frame + "/Text", "Area", "{{0,20},{0,36},{1,-20},{1,-56}}");
    m_windows->setProperty(frame + "/Close", "Area", "{{1,-30},{0,6},{1,-6},{0,30}}");
    m_windows->setProperty(frame + "/Confirm", "Area",
                           cancel ? "{{0.5,-110},{1,-46},{0.5,-10},{1,-12}}" : "{{0.5,-50},{1,-46},{0.5,50},{1,-12}}");
    if (cancel)
        m_windows->setProperty(frame + "/Cancel", "Area", "{{0.5,10},{1,-46},{0.5,110},{1,-12}}");
    m_windows->setText(frame + "/Close", "X");
    m_windows->setText(frame + "/Title", request.title);
    m_windows->setText(frame + "/Text", request.content);
    m_windows->setText(frame + "/Confirm", request.confirmLabel.empty() ? std::string("确认") : request.confirmLabel);
    if (cancel)
        m_windows->setText(frame + "/Cancel", "取消");
    m_windows->setVisible(frame, false);
    auto box = std::make_unique<Box>(*m_windows, frame, cancel);
    MessageBoxUI* result = box.get();
    m_boxes[frame] = std::move(box);
    return result;
}

bool PageMessageBoxes::showByName(const std::string& name, bool show, bool flag)
{
    auto it = m_boxes.find(name);
    if (it == m_boxes.end())
        return false;
    it->second->show(show, flag);
    return true;
}

MessageBoxUI* PageMessageBoxes::findByWindow(const std::string& windowName)
{
    for (auto& entry : m_boxes)
    {
        const std::string& name = entry.first;
        if (windowName == name || windowName.compare(0, name.size() + 1, name + "/") == 0)
            return entry.second.get();
    }
    return nullptr;
}

bool PageMessageBoxes::destroyMessageBox(const std::string& name)
{
    auto it = m_boxes.find(name);
    if (it == m_boxes.end())
        return false;
    if (m_windows)
        m_windows->destroyWindow(name);
    m_boxes.erase(it);
    return true;
}
