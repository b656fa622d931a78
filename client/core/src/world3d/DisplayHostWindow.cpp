#include "client/core/world3d/DisplayHostWindow.h"

#include "client/core/log/Client.h"
#include "engine/display/renderer/Renderer.h"
#include "platform/window/NativeWindow.h"

DisplayHostWindow::DisplayHostWindow(Platform::NativeWindow* window) : m_window(window)
{
    Ogre::Renderer::setHostWindow(this);
}

DisplayHostWindow::~DisplayHostWindow()
{
    if (Ogre::Renderer::getHostWindow() == this)
        Ogre::Renderer::setHostWindow(nullptr);
}

void DisplayHostWindow::setVideoMode(unsigned width, unsigned height, bool fullScreen)
{
    if (!m_window || !m_window->exists())
    {
        CLIENT_LOG_E("[DisplayHostWindow::setVideoMode]no main window for %u x %u", width, height);
        return;
    }
    if (!m_window->setVideoMode(static_cast<int>(width), static_cast<int>(height), fullScreen))
        CLIENT_LOG_E("[DisplayHostWindow::setVideoMode]%u x %u%s refused: %s", width, height,
                     fullScreen ? " full screen" : "", Platform::NativeWindow::lastError().c_str());
}
