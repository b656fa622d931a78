#pragma once
#include <OgrePrerequisites.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <map>

namespace Ogre
{
class SoundSourceEntity;

// The sound manager as the main role reaches it each frame to move the listener. It
// registers itself when the sound system's plug-in builds it; until then there is none
// and the listener stays where it is.
class SoundManager
{
public:
    // Sound source entities found within the audible range.
    using FoundSources = std::map<SoundSourceEntity*, SoundSourceEntity*>;

    SoundManager() { slot() = this; }
    virtual ~SoundManager()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    static SoundManager* getSingletonPtr() { return slot(); }

    // Queries the scene for sound sources in range, then moves the listener there.
    virtual void updateListener(SceneManager* sceneManager, const Vector3& position,
                                const Quaternion& orientation) = 0;
    // Moves the listener with the sources the caller found.
    virtual void updateSourcesInRange(const FoundSources& found, const Vector3& position,
                                      const Quaternion& orientation) = 0;

private:
    static SoundManager*& slot()
    {
        static SoundManager* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
