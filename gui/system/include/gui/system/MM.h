#pragma once
// Repaints the whole GUI once at the first frame after the rendering device comes back.
// GL sends no device events: the host or a test calls eventOccurred.
#include <OgreFrameListener.h>
#include <OgreRenderSystem.h>

namespace CEGUI {

class MM : public Ogre::RenderSystem::Listener, public Ogre::FrameListener
{
public:
    static MM& instance();

    // "DeviceRestored" adds the frame hook under the name "MM"; other events do nothing.
    void eventOccurred(const Ogre::String& eventName, const Ogre::NameValuePairList* parameters = nullptr) override;
    // Invalidates the sheet and its children, then removes itself from the frame hooks.
    bool frameStarted(const Ogre::FrameEvent& event) override;

    bool isWaitingForFrame() const { return waiting_; }

private:
    MM() = default;
    bool waiting_ = false;
};

}  // namespace CEGUI
