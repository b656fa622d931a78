#pragma once

namespace Ogre
{
// The client's own window that the render window draws into: a video-mode change sizes
// it first, then the render window follows.
class IDisplayHostWindow
{
public:
    virtual ~IDisplayHostWindow() = default;
    virtual void setVideoMode(unsigned width, unsigned height, bool fullScreen) = 0;
};
} // namespace Ogre
