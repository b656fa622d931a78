#include "engine/canvas/sprite/AniRectSprite.h"

#include <OgreRoot.h>

namespace Ogre
{
AniRectSprite::AniRectSprite(const TOgreName& name, ICanvas* canvas) : RectSprite(name, canvas)
{
    if (Root* root = Root::getSingletonPtr())
    {
        root->addFrameListener(this);
        mListening = true;
    }
}

AniRectSprite::~AniRectSprite()
{
    if (mListening)
        if (Root* root = Root::getSingletonPtr())
            root->removeFrameListener(this);
}

void AniRectSprite::setFrames(const FrameList& frames)
{
    for (const AniTextureInfo& frame : frames)
        if (frame.texture)
            loadTexture(frame.texture->getName());
    mFrames = frames;
    mElapsedTime = 0;
    // A shorter list must not leave the index past its end before the next frame.
    if (mCurrentFrame >= static_cast<std::int32_t>(mFrames.size()))
        mCurrentFrame = 0;
    setAllDirty();
}

void AniRectSprite::setCycleTime(float seconds)
{
    mCycleTime = seconds;
    mElapsedTime = 0;
    setAllDirty();
}

bool AniRectSprite::frameStarted(const FrameEvent& evt)
{
    mElapsedTime += evt.timeSinceLastFrame;
    if (mElapsedTime > mCycleTime)
        mElapsedTime = 0;
    if (isAnimated())
    {
        const std::int32_t count = static_cast<std::int32_t>(mFrames.size());
        std::int32_t index = static_cast<std::int32_t>(mElapsedTime / mCycleTime * count);
        if (index >= count)
            index = count - 1;
        if (index != mCurrentFrame)
        {
            mCurrentFrame = index;
            mGeometryDirty = true;
        }
    }
    return true;
}

void AniRectSprite::buildGeometry()
{
    if (isAnimated())
    {
        const AniTextureInfo& frame = mFrames[static_cast<std::size_t>(mCurrentFrame)];
        SpriteGroupBuilder::buildRectGroup(mGroups, groupState(), mColour, mCorner0, mCorner1, frame.texture,
                                           Vector2(frame.s0, frame.t0), Vector2(frame.s1, frame.t1));
    }
    else
    {
        SpriteGroupBuilder::buildRectGroup(mGroups, groupState(), mColour, mCorner0, mCorner1, TexturePtr(),
                                           Vector2::ZERO, Vector2::ZERO);
    }
}
} // namespace Ogre
