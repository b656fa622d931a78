#include "client/pages/CeguiPageWindows.h"

#include "client/core/log/Client.h"
#include "client/pages/CeguiText.h"
#include "gui/bridge/GuiString.h"
#include "gui/bridge/GuiWindows.h"

#include <CEGUI/CEGUI.h>

#include <memory>

namespace
{
CEGUI::Window* rootSheet()
{
    if (!CEGUI::System::getSingletonPtr())
        return nullptr;
    return CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
}

// A nested window whose own name is not its full name says it in the user string
// "FullName" (a layout's message box holds "TmpMessageBoxText").
CEGUI::Window* byFullName(CEGUI::Window* window, const CEGUI::String& name)
{
    static const CEGUI::String kFullName("FullName");
    for (std::size_t i = 0; i < window->getChildCount(); ++i)
    {
        CEGUI::Window* child = window->getChildAtIdx(i);
        if (child->isUserStringDefined(kFullName) && child->getUserString(kFullName) == name)
            return child;
        if (CEGUI::Window* found = byFullName(child, name))
            return found;
    }
    return nullptr;
}

// A window by full name through the program's lookup. Until the GUI's start makes
// that lookup, the pages make one of their own (it stays idle beside a later one).
CEGUI::Window* lookup(const std::string& name)
{
    if (CEGUI::Window* window = CEGUI::findWindow(name))
        return window;
    static std::unique_ptr<CEGUI::GuiWindows> own;
    CEGUI::Window* root = rootSheet();
    if (!root)
        return nullptr;
    if (!own && root->getChildCount() > 0 &&
        !CEGUI::findWindow(CEGUI::fromCEGUIString(root->getChildAtIdx(0)->getName())))
    {
        own = std::make_unique<CEGUI::GuiWindows>();
        if (CEGUI::Window* window = CEGUI::findWindow(name))
            return window;
    }
    return byFullName(root, CEGUI::toCEGUIString(name));
}

CEGUI::Window* find(const std::string& name, const char* what)
{
    CEGUI::Window* window = lookup(name);
    if (!window)
        CLIENT_LOG_E("[%s]no window %s", what, name.c_str());
    return window;
}

std::string lastSegment(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Whether the window hangs under the default context's root. A window's destruction
// starts by taking it out of the tree, and its subtree still tells the pointer's
// leaving then: no name leads to those windows any more.
bool inTree(const CEGUI::Window* window)
{
    const CEGUI::Window* root = rootSheet();
    for (const CEGUI::Window* w = window; w && root; w = w->getParent())
        if (w == root)
            return true;
    return false;
}

CEGUI::Window* parentOf(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? rootSheet() : lookup(name.substr(0, slash));
}
} // namespace

std::string CeguiPageWindows::translateValue(const std::string& property, const std::string& value)
{
    if (property == "HorzFormatting" && value == "HorzCentred")
        return "CentreAligned";
    if (property == "VertFormatting" && value == "VertCentred")
        return "CentreAligned";
    return value;
}

bool CeguiPageWindows::exists(const std::string& name)
{
    return lookup(name) != nullptr;
}

bool CeguiPageWindows::loadLayout(const std::string& file)
{
    CEGUI::Window* root = rootSheet();
    if (!root)
    {
        CLIENT_LOG_E("[CeguiPageWindows::loadLayout]no root sheet for %s", file.c_str());
        return false;
    }
    try
    {
        CEGUI::Window* layout = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(file);
        root->addChild(layout);
        return true;
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CeguiPageWindows::loadLayout]%s: %s", file.c_str(), e.getMessage().c_str());
        return false;
    }
}

bool CeguiPageWindows::createWindow(const std::string& type, const std::string& name)
{
    CEGUI::Window* parent = parentOf(name);
    if (!parent)
    {
        CLIENT_LOG_E("[CeguiPageWindows::createWindow]no parent for %s", name.c_str());
        return false;
    }
    try
    {
        CEGUI::Window* window = CEGUI::WindowManager::getSingleton().createWindow(type, lastSegment(name));
        parent->addChild(window);
        return true;
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CeguiPageWindows::createWindow]%s of type %s: %s", name.c_str(), type.c_str(),
                     e.getMessage().c_str());
        return false;
    }
}

bool CeguiPageWindows::destroyWindow(const std::string& name)
{
    CEGUI::Window* window = lookup(name);
    if (!window)
        return false;
    CEGUI::WindowManager::getSingleton().destroyWindow(window);
    return true;
}

bool CeguiPageWindows::cloneWindow(const std::string& source, const std::string& newName, const std::string& parent)
{
    CEGUI::Window* from = find(source, "CeguiPageWindows::cloneWindow");
    CEGUI::Window* to = find(parent, "CeguiPageWindows::cloneWindow");
    if (!from || !to)
        return false;
    try
    {
        CEGUI::Window* copy = from->clone(true);
        copy->setName(lastSegment(newName));
        to->addChild(copy);
        return true;
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CeguiPageWindows::cloneWindow]%s: %s", newName.c_str(), e.getMessage().c_str());
        return false;
    }
}

bool CeguiPageWindows::addChild(const std::string& parent, const std::string& child)
{
    CEGUI::Window* p = find(parent, "CeguiPageWindows::addChild");
    CEGUI::Window* c = find(child, "CeguiPageWindows::addChild");
    if (!p || !c)
        return false;
    if (c->getParent() != p)
    {
        if (CEGUI::Window* old = c->getParent())
            old->removeChild(c);
        p->addChild(c);
    }
    return true;
}

void CeguiPageWindows::setVisible(const std::string& name, bool visible)
{
    if (CEGUI::Window* w = find(name, "CeguiPageWindows::setVisible"))
        w->setVisible(visible);
}

bool CeguiPageWindows::isVisible(const std::string& name)
{
    CEGUI::Window* w = lookup(name);
    return w && w->isVisible();
}

void CeguiPageWindows::setText(const std::string& name, const std::string& gbk)
{
    if (CEGUI::Window* w = find(name, "CeguiPageWindows::setText"))
        w->setText(CEGUI::toCEGUIString(gbk));
}

std::string CeguiPageWindows::getText(const std::string& name)
{
    CEGUI::Window* w = find(name, "CeguiPageWindows::getText");
    return w ? ceguiStringToAnsi(w->getText()) : std::string();
}

void CeguiPageWindows::setProperty(const std::string& name, const std::string& property, const std::string& value)
{
    CEGUI::Window* w = find(name, "CeguiPageWindows::setProperty");
    if (!w)
        return;
    if (!w->isPropertyPresent(property))
    {
        CLIENT_LOG_E("[CeguiPageWindows::setProperty]%s has no property %s", name.c_str(), property.c_str());
        return;
    }
    try
    {
        w->setProperty(property, CEGUI::toCEGUIString(translateValue(property, value)));
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CeguiPageWindows::setProperty]%s.%s: %s", name.c_str(), property.c_str(),
                     e.getMessage().c_str());
    }
}

std::string CeguiPageWindows::getProperty(const std::string& name, const std::string& property)
{
    CEGUI::Window* w = lookup(name);
    if (!w || !w->isPropertyPresent(property))
        return std::string();
    return CEGUI::fromCEGUIString(w->getProperty(property));
}

void CeguiPageWindows::setAlwaysOnTop(const std::string& name, bool onTop)
{
    if (CEGUI::Window* w = find(name, "CeguiPageWindows::setAlwaysOnTop"))
        w->setAlwaysOnTop(onTop);
}

void CeguiPageWindows::moveToFront(const std::string& name)
{
    if (CEGUI::Window* w = find(name, "CeguiPageWindows::moveToFront"))
        w->moveToFront();
}

void CeguiPageWindows::moveToBack(const std::string& name)
{
    if (CEGUI::Window* w = find(name, "CeguiPageWindows::moveToBack"))
        w->moveToBack();
}

bool CeguiPageWindows::makeImage(const std::string& imageName, const std::string& file)
{
    if (!CEGUI::System::getSingletonPtr())
        return false;
    const CEGUI::String name = CEGUI::toCEGUIString(imageName);
    CEGUI::ImageManager& images = CEGUI::ImageManager::getSingleton();
    CEGUI::Renderer* renderer = CEGUI::System::getSingleton().getRenderer();
    try
    {
        // The image makes a texture of its own name: both go before they are made again.
        if (images.isDefined(name))
            images.destroy(name);
        if (renderer && renderer->isTextureDefined(name))
            renderer->destroyTexture(name);
        images.addFromImageFile(name, CEGUI::toCEGUIString(file));
        return true;
    }
    catch (const CEGUI::Exception& e)
    {
        CLIENT_LOG_E("[CeguiPageWindows::makeImage]%s from %s: %s", imageName.c_str(), file.c_str(),
                     e.getMessage().c_str());
        return false;
    }
}

void CeguiPageWindows::setId(const std::string& name, std::uint32_t id)
{
    if (CEGUI::Window* w = find(name, "CeguiPageWindows::setId"))
        w->setID(id);
}

std::uint32_t CeguiPageWindows::getId(const std::string& name)
{
    CEGUI::Window* w = find(name, "CeguiPageWindows::getId");
    return w ? static_cast<std::uint32_t>(w->getID()) : 0;
}

float CeguiPageWindows::getPixelHeight(const std::string& name)
{
    CEGUI::Window* w = find(name, "CeguiPageWindows::getPixelHeight");
    return w ? w->getPixelSize().d_height : 0.0f;
}

void CeguiPageWindows::placeBelow(const std::string& name, const std::string& source, float dy)
{
    CEGUI::Window* w = find(name, "CeguiPageWindows::placeBelow");
    CEGUI::Window* from = find(source, "CeguiPageWindows::placeBelow");
    if (!w || !from)
        return;
    CEGUI::UVector2 position = from->getPosition();
    position.d_y.d_offset += dy;
    w->setPosition(position);
}

bool CeguiPageWindows::subscribe(const std::string& name, const std::string& event, Handler handler)
{
    CEGUI::Window* w = find(name, "CeguiPageWindows::subscribe");
    if (!w)
        return false;
    // The pages act on windows by name: events of a window out of the tree reach none of them.
    w->subscribeEvent(event, CEGUI::Event::Subscriber(
                                 [handler, name, w](const CEGUI::EventArgs&) { return inTree(w) && handler(name); }));
    return true;
}

bool CeguiPageWindows::fireEvent(const std::string& name, const std::string& event)
{
    CEGUI::Window* w = find(name, "CeguiPageWindows::fireEvent");
    if (!w)
        return false;
    CEGUI::MouseEventArgs args(w);
    args.button = CEGUI::LeftButton;
    w->fireEvent(event, args, CEGUI::Window::EventNamespace);
    return true;
}
