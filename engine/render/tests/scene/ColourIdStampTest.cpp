#include "engine/core/object/OgreObject.h"
#include "engine/render/hittest/ColourIdStamp.h"
#include "engine/render/hittest/HitTestOwner.h"

#include <OgreRenderable.h>

#include <gtest/gtest.h>

namespace
{
struct BareRenderable : Ogre::Renderable
{
    const Ogre::MaterialPtr& getMaterial() const override { return material; }
    void getRenderOperation(Ogre::RenderOperation&) override {}
    void getWorldTransforms(Ogre::Matrix4* xform) const override { *xform = Ogre::Matrix4::IDENTITY; }
    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    const Ogre::LightList& getLights() const override { return lights; }
    Ogre::MaterialPtr material;
    Ogre::LightList lights;
};

TEST(ColourIdStampTest, StampsRoundTripThroughTheirColour)
{
    struct Case
    {
        std::uint32_t id;
        float r, g, b;
    };
    const Case cases[] = {{0, 0, 0, 0}, {2, 0, 0, 2 / 255.0f}, {0x0203FE, 2 / 255.0f, 3 / 255.0f, 254 / 255.0f},
                          {0xFFFFFC, 1, 1, 252 / 255.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        BareRenderable renderable;
        EXPECT_EQ(Ogre::ColourIdStamp::read(renderable), Ogre::ColourIdStamp::NONE);
        Ogre::ColourIdStamp::stamp(renderable, c.id);
        EXPECT_EQ(Ogre::ColourIdStamp::read(renderable), c.id);
        const Ogre::Vector4& colour = renderable.getCustomParameter(Ogre::ColourIdStamp::INDEX);
        EXPECT_FLOAT_EQ(colour.x, c.r);
        EXPECT_FLOAT_EQ(colour.y, c.g);
        EXPECT_FLOAT_EQ(colour.z, c.b);
        EXPECT_FLOAT_EQ(colour.w, 1.0f);
        // Stamping "none" takes the stamp away: the renderable is not drawn again.
        Ogre::ColourIdStamp::stamp(renderable, Ogre::ColourIdStamp::NONE);
        EXPECT_FALSE(renderable.hasCustomParameter(Ogre::ColourIdStamp::INDEX));
    }
}

TEST(ColourIdStampTest, OwnersLiveInTheBindingsUnderTheSharedKey)
{
    BareRenderable renderable;
    Ogre::OgreObject owner;
    EXPECT_FALSE(Ogre::HitTestOwner::has(renderable));
    Ogre::HitTestOwner::set(renderable, &owner);
    EXPECT_EQ(Ogre::HitTestOwner::get(renderable), &owner);
    // Another type under the key is no owner.
    renderable.getUserObjectBindings().setUserAny(Ogre::HitTestOwner::KEY, Ogre::Any(42));
    EXPECT_FALSE(Ogre::HitTestOwner::has(renderable));
    EXPECT_EQ(Ogre::HitTestOwner::get(renderable), nullptr);
    Ogre::HitTestOwner::set(renderable, nullptr);
    EXPECT_TRUE(Ogre::HitTestOwner::has(renderable));
    Ogre::HitTestOwner::clear(renderable);
    EXPECT_FALSE(Ogre::HitTestOwner::has(renderable));
}
} // namespace
