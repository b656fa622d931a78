#pragma once
#include "engine/canvas/sprite/AniTextureInfo.h"
#include "engine/canvas/sprite/RectSprite.h"

#include <OgreFrameListener.h>

#include <vector>

namespace Ogre
{
// A rectangle that cycles through texture frames: the whole list plays once per cycle
// time. It listens to the root's frames from construction to destruction.
class AniRectSprite : public RectSprite, public FrameListener
{
    OGRE_DECLARE_CLASS(AniRectSprite)

public:
    using FrameList = std::vector<AniTextureInfo>;

    AniRectSprite(const TOgreName& name, ICanvas* canvas);
    ~AniRectSprite() override;

    // Has each frame's texture loaded, replaces the list and restarts the cycle.
    void setFrames(const FrameList& frames);
    const FrameList& getFrames() const { return mFrames; }
    void setCycleTime(float seconds);
    float getCycleTime() const { return mCycleTime; }
    float getElapsedTime() const { return mElapsedTime; }
    std::int32_t getCurrentFrame() const { return mCurrentFrame; }

    // Advances the elapsed time; past the cycle time it restarts at 0.
    bool frameStarted(const FrameEvent& evt) override;
    void buildGeometry() override;

private:
    bool isAnimated() const { return !mFrames.empty() && mCycleTime > 0; }

    FrameList mFrames;
    float mCycleTime = 0;
    float mElapsedTime = 0;
    std::int32_t mCurrentFrame = 0;
    bool mListening = false;
};
} // namespace Ogre
