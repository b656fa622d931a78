#pragma once

namespace Ogre
{
class Viewport;

// The compositor-based screen effects, addressed by number (0 death, 2 flood light,
// 3 glow, 4 and 5 distortion, 8 god rays, 12 gamma, 14 image silhouette). The system
// registers itself when its plug-in builds it; until then there is none.
class IPostEffectSystem
{
public:
    static constexpr int EFFECT_COUNT = 15;

    IPostEffectSystem() { slot() = this; }
    virtual ~IPostEffectSystem()
    {
        if (slot() == this)
            slot() = nullptr;
    }
    static IPostEffectSystem* getSingletonPtr() { return slot(); }

    virtual void switchEffect(Viewport* viewport, int effect, bool on) = 0;
    virtual void setParameter(int effect, float value) = 0;
    virtual void setParameter(int effect, float x, float y, float z) = 0;
    // How many of the effects 0 to 14 exist on the viewport and are enabled.
    virtual int getEnabledEffectCount(Viewport* viewport) = 0;
    // 1 when glow, distortion or the image silhouette is enabled there, else 0.
    virtual int getExtraPassCount(Viewport* viewport) = 0;

private:
    static IPostEffectSystem*& slot()
    {
        static IPostEffectSystem* instance = nullptr;
        return instance;
    }
};
} // namespace Ogre
