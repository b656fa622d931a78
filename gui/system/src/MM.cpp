#include "gui/system/MM.h"

#include <CEGUI/CEGUI.h>

#include <OgreRoot.h>

namespace CEGUI {

MM& MM::instance()
{
    static MM listener;
    return listener;
}

void MM::eventOccurred(const Ogre::String& eventName, const Ogre::NameValuePairList*)
{
    if (eventName != "DeviceRestored" || waiting_)
        return;
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr()) {
        root->addFrameListener(this);
        waiting_ = true;
    }
}

bool MM::frameStarted(const Ogre::FrameEvent&)
{
    if (System* system = System::getSingletonPtr()) {
        if (Window* sheet = system->getDefaultGUIContext().getRootWindow())
            sheet->invalidate(true);
    }
    if (Ogre::Root* root = Ogre::Root::getSingletonPtr())
        root->removeFrameListener(this);
    waiting_ = false;
    return true;
}

}  // namespace CEGUI
