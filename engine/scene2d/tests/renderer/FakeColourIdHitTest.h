#pragma once
// The colour-ID hit test switched on for the life of the object.
#include "engine/canvas/renderer/IColourIDHitTestState.h"

#include <OgreMatrix4.h>

struct FakeColourIdHitTest : public Ogre::IColourIDHitTestState
{
    FakeColourIdHitTest() { setSingleton(this); }
    ~FakeColourIdHitTest() override { setSingleton(nullptr); }
    bool isRendering() const override { return true; }
    const Ogre::Matrix4& getCropMatrix() const override { return Ogre::Matrix4::IDENTITY; }
    std::uint32_t getHitTestColourID(std::int32_t id) override { return std::uint32_t(id) * 2; }
};
