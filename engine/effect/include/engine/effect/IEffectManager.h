#pragma once
#include <OgrePrerequisites.h>

namespace Ogre
{
class GeneralEffect;
class IEffectDefine;

// The effect manager as the display layer and the model objects reach it. The effect
// library registers its manager when its plug-in builds it; until then there is none,
// callers log and go on without the effect.
class IEffectManager
{
public:
    IEffectManager() { slot() = this; }
    virtual ~IEffectManager()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    IEffectManager(const IEffectManager&) = delete;
    IEffectManager& operator=(const IEffectManager&) = delete;

    static IEffectManager* getSingletonPtr() { return slot(); }

    // A general effect of the definition of that template name ("DefaultEffect" when there
    // is none of that name); null when neither exists. typeName is "GeneralEffect";
    // priority is the loading priority (12 for the main role, 70 for others).
    virtual GeneralEffect* createEffect(const String& templateName, const String& typeName, int count,
                                        int priority) = 0;
    // A general effect of that definition, from the effect pool when it holds one.
    virtual GeneralEffect* createGeneralEffect(IEffectDefine* define) = 0;

private:
    static IEffectManager*& slot()
    {
        static IEffectManager* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
