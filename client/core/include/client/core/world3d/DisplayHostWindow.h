#pragma once
#include "engine/display/renderer/IDisplayHostWindow.h"

namespace Platform
{
class NativeWindow;
}

// The client's main window as the display layer's host: a video-mode change sizes the
// SDL2 window before the render window follows. While it lives it is the renderer's host.
class DisplayHostWindow : public Ogre::IDisplayHostWindow
{
public:
    explicit DisplayHostWindow(Platform::NativeWindow* window);
    ~DisplayHostWindow() override;
    DisplayHostWindow(const DisplayHostWindow&) = delete;
    DisplayHostWindow& operator=(const DisplayHostWindow&) = delete;

    void setVideoMode(unsigned width, unsigned height, bool fullScreen) override;

private:
    Platform::NativeWindow* m_window;
};
