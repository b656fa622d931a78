#pragma once
#include <OgreFrameListener.h>

#include <cstdint>
#include <map>

namespace Ogre
{
class MovableObject;
class SceneNode;

// Fades movable objects in or out over time and, on request, destroys them once faded
// out. A frame listener of the root. OGRE's movable objects have no fade operations:
// an entity shows the alpha through its entity helper, other objects ignore it.
class MovableObjectFadeManager : public FrameListener
{
public:
    struct FadeMovableObject
    {
        MovableObject* object = nullptr;
        float startAlpha = 1.0f;
        float endAlpha = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool destroyAtEnd = false;
        // Made for a destroying fade; null otherwise.
        SceneNode* node = nullptr;
    };
    using FadeMap = std::map<MovableObject*, FadeMovableObject>;

    // Joins the root's frame listeners when there is a root.
    MovableObjectFadeManager();
    ~MovableObjectFadeManager() override;
    MovableObjectFadeManager(const MovableObjectFadeManager&) = delete;
    MovableObjectFadeManager& operator=(const MovableObjectFadeManager&) = delete;

    static MovableObjectFadeManager* getSingletonPtr() { return msSingleton; }

    void fade(MovableObject* object, float startAlpha, float endAlpha, float duration, bool destroy,
              std::uintptr_t callerValue);
    void fadeIn(MovableObject* object, float duration) { fade(object, 0.0f, 1.0f, duration, false, 0); }
    void fadeOut(MovableObject* object, float duration) { fade(object, 1.0f, 0.0f, duration, false, 0); }
    void fadeOutAndDestroy(MovableObject* object, float duration, std::uintptr_t callerValue)
    {
        fade(object, 1.0f, 0.0f, duration, true, callerValue);
    }

    bool frameStarted(const FrameEvent& event) override;
    // One step of every fade by the given time.
    void advance(float seconds);

    const FadeMap& getFades() const { return mFades; }

    // The fade operations OGRE's movable objects lack.
    static void setFadeAlpha(MovableObject* object, float alpha);
    // The object's creator destroys it (its scene manager, else its factory).
    static void destroySelf(MovableObject* object);

private:
    void destroyNode(SceneNode* node);

    FadeMap mFades;
    bool mListening = false;
    static MovableObjectFadeManager* msSingleton;
};
} // namespace Ogre
