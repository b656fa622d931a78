#include "../RenderFixture.h"
#include "BatchTestImages.h"

#include "engine/render/batch/ImageCache.h"
#include "engine/render/batch/MergedAtlas.h"
#include "engine/render/batch/OptimiseMaterialBucket.h"
#include "engine/render/batch/RegionBox.h"
#include "engine/render/batch/TextureBatch.h"

#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <cmath>
#include <limits>

using namespace RenderTest;

namespace
{
Ogre::AxisAlignedBox uvBox(float u0, float u1, float v0 = 0.0f, float v1 = 1.0f)
{
    return Ogre::AxisAlignedBox(u0, v0, 0.0f, u1, v1, 0.0f);
}

Ogre::TextureBatchPtr batch(const char* texture, const Ogre::AxisAlignedBox& box)
{
    auto b = std::make_shared<Ogre::TextureBatch>();
    b->texCoordBounds = box;
    if (texture)
        b->textureName = Ogre::TOgreName(texture);
    return b;
}

// Corners set one by one: the constructor asserts on their order.
Ogre::AxisAlignedBox cornerBox(float lo, float hi)
{
    Ogre::AxisAlignedBox box;
    box.setMinimum(lo, lo, lo);
    box.setMaximum(hi, hi, hi);
    return box;
}

Ogre::AxisAlignedBox nullBox()
{
    return Ogre::AxisAlignedBox();
}

Ogre::AxisAlignedBox infiniteBox()
{
    Ogre::AxisAlignedBox box;
    box.setInfinite();
    return box;
}

// The images of the whole program, published once.
BatchTestImages& images()
{
    static BatchTestImages* files = [] {
        auto* f = new BatchTestImages;
        f->add("batch_red.dds", 512, 512, 0xffff0000);
        f->add("batch_green.dds", 256, 256, 0xff00ff00);
        f->add("batch_blue.dds", 64, 64, 0xff0000ff);
        f->addRaw("batch_broken.dds", "not a picture at all, not even its header");
        f->publish("BatchTests");
        return f;
    }();
    return *files;
}

class TextureBatchTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        images();
        Ogre::ImageCache::getSingleton().clear();
        Ogre::ImageCache::getSingleton().setClock([this] { return mNow; });
    }
    void TearDown() override
    {
        Ogre::ImageCache::getSingleton().clear();
        Ogre::ImageCache::getSingleton().setClock(nullptr);
    }
    std::int32_t mNow = 0;
};
} // namespace

TEST_F(TextureBatchTest, CanShareAtlasFollowsRangeNameAndSeparation)
{
    struct Case
    {
        const char* what;
        const char* candidateTexture;
        Ogre::AxisAlignedBox candidate;
        const char* memberTexture;
        Ogre::AxisAlignedBox member;
        bool expected;
    };
    const Case cases[] = {
        {"reaches exactly 1", "a", uvBox(0.0f, 1.0f), "b", uvBox(-5.0f, -4.0f), true},
        {"reaches past 1, same texture", "a", uvBox(0.0f, 1.0001f), "a", uvBox(0.0f, 0.5f), false},
        {"below 0, same texture", "a", uvBox(-0.01f, 0.5f), "a", uvBox(0.0f, 0.5f), false},
        {"same texture overlapping", "a", uvBox(0.2f, 0.8f), "a", uvBox(0.0f, 0.5f), true},
        {"touching regions", "a", uvBox(0.0f, 0.5f), "b", uvBox(0.5f, 1.0f), false},
        {"separate regions", "a", uvBox(0.0f, 0.4f), "b", uvBox(0.6f, 1.0f), true},
        {"separate along v", "a", uvBox(0.0f, 1.0f, 0.0f, 0.3f), "b", uvBox(0.0f, 1.0f, 0.5f, 1.0f), true},
        {"null member", "a", uvBox(0.0f, 0.5f), "b", nullBox(), true},
        {"infinite member", "a", uvBox(0.0f, 0.5f), "b", infiniteBox(), false},
        {"null candidate (default corners)", "a", nullBox(), "a", uvBox(0.0f, 0.5f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ogre::TextureBatch::canShareAtlas(*batch(c.candidateTexture, c.candidate),
                                                    *batch(c.memberTexture, c.member)),
                  c.expected)
            << c.what;
}

TEST_F(TextureBatchTest, TextureNameComesFromTheLastPassReadingSetZero)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("batch_name_test", "General");
    Ogre::Technique* technique = material->getTechnique(0);
    technique->getPass(0)->createTextureUnitState("first.dds", 0);
    technique->createPass()->createTextureUnitState("second.dds", 0);
    technique->createPass()->createTextureUnitState("third.dds", 1); // another set: ignored
    technique->createPass();                                         // no units: ignored

    const Ogre::TextureBatch fromMaterial({uvBox(0.1f, 0.2f)}, material.get());
    EXPECT_EQ(fromMaterial.textureName, Ogre::TOgreName("second.dds"));
    EXPECT_EQ(fromMaterial.texCoordBounds.getMinimum().x, 0.1f);

    const Ogre::TextureBatch bare({}, nullptr);
    EXPECT_TRUE(bare.textureName.isNone());
    EXPECT_TRUE(bare.texCoordBounds.isNull());
    Ogre::MaterialManager::getSingleton().remove(material);
}

TEST_F(TextureBatchTest, RegionBoxesWidenByAPixelAndStayInTheImage)
{
    struct Case
    {
        const char* what;
        Ogre::AxisAlignedBox box;
        Ogre::uint32 size;
        bool inside;
        Ogre::uint32 left, top, right, bottom;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"left half of 512", uvBox(0.0f, 0.5f), 512, true, 0, 0, 257, 512},
        {"right part of 256", uvBox(0.55f, 1.0f), 256, true, 139, 0, 256, 256},
        {"right part of 512", uvBox(0.55f, 1.0f), 512, true, 280, 0, 512, 512},
        {"inner box", uvBox(0.25f, 0.5f, 0.25f, 0.5f), 64, true, 15, 15, 33, 33},
        {"outside the unit square", uvBox(-0.5f, 2.0f, -3.0f, 4.0f), 64, true, 0, 0, 64, 64},
        {"wholly past the right edge", uvBox(1.5f, 2.0f), 64, false, 0, 0, 0, 0},
        {"not a number", cornerBox(nan, nan), 64, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        Ogre::Box box;
        ASSERT_EQ(Ogre::regionBox(c.box, c.size, c.size, 1, box), c.inside) << c.what;
        if (!c.inside)
            continue;
        EXPECT_EQ(box.left, c.left) << c.what;
        EXPECT_EQ(box.top, c.top) << c.what;
        EXPECT_EQ(box.right, c.right) << c.what;
        EXPECT_EQ(box.bottom, c.bottom) << c.what;
        EXPECT_EQ(box.front, 0u) << c.what;
        EXPECT_EQ(box.back, 1u) << c.what;
    }
}

TEST_F(TextureBatchTest, DisjointTexturesComposeOneClearedAtlas)
{
    Ogre::OptimiseMaterialBucket bucket;
    const Ogre::TextureBatchPtr green = batch("batch_green.dds", uvBox(0.55f, 1.0f));
    const Ogre::TextureBatchPtr red = batch("batch_red.dds", uvBox(0.0f, 0.5f));
    bucket.textureBatches = {green, red};
    bucket.mergeTextures();

    ASSERT_TRUE(red->mergedTexture);
    ASSERT_EQ(red->mergedTexture, green->mergedTexture);
    const Ogre::MergedAtlas& atlas = *red->mergedTexture;
    EXPECT_EQ(atlas.getName().rfind("AutoMergeTexture_", 0), 0u);
    const Ogre::Image& image = atlas.getImage();
    ASSERT_EQ(image.getWidth(), 512u);
    ASSERT_EQ(image.getHeight(), 512u);
    EXPECT_EQ(image.getFormat(), Ogre::PF_A8R8G8B8);

    struct Probe
    {
        size_t x;
        Ogre::ColourValue colour;
    };
    const Probe probes[] = {
        {10, Ogre::ColourValue::Red},   {256, Ogre::ColourValue::Red},   // copied, one pixel past 0.5
        {268, Ogre::ColourValue::ZERO},                                  // between the regions
        {300, Ogre::ColourValue::Green}, {511, Ogre::ColourValue::Green} // scaled up from 139..256
    };
    for (const Probe& p : probes)
        EXPECT_EQ(image.getColourAt(p.x, 200, 0), p.colour) << "x " << p.x;
}

TEST_F(TextureBatchTest, GroupsWithoutASecondTextureGetNoAtlas)
{
    struct Case
    {
        const char* what;
        std::vector<Ogre::TextureBatchPtr> batches;
    };
    const Case cases[] = {
        {"same texture, overlapping", {batch("batch_red.dds", uvBox(0.0f, 0.6f)), batch("batch_red.dds", uvBox(0.4f, 1.0f))}},
        {"touching regions", {batch("batch_red.dds", uvBox(0.0f, 0.5f)), batch("batch_green.dds", uvBox(0.5f, 1.0f))}},
    };
    for (const Case& c : cases)
    {
        Ogre::OptimiseMaterialBucket bucket;
        bucket.textureBatches = c.batches;
        bucket.mergeTextures();
        for (const Ogre::TextureBatchPtr& b : c.batches)
            EXPECT_FALSE(b->mergedTexture) << c.what << ": " << b->textureName.toString();
    }
}

TEST_F(TextureBatchTest, UndecodableMemberGetsNoRegion)
{
    Ogre::OptimiseMaterialBucket bucket;
    const Ogre::TextureBatchPtr red = batch("batch_red.dds", uvBox(0.0f, 0.4f));
    const Ogre::TextureBatchPtr broken = batch("batch_broken.dds", uvBox(0.6f, 1.0f));
    bucket.textureBatches = {red, broken};
    bucket.mergeTextures();
    EXPECT_FALSE(broken->mergedTexture);
    ASSERT_TRUE(red->mergedTexture);
    EXPECT_EQ(red->mergedTexture->getImage().getColourAt(10, 10, 0), Ogre::ColourValue::Red);
    EXPECT_EQ(red->mergedTexture->getImage().getColourAt(400, 10, 0), Ogre::ColourValue::ZERO);
}

TEST_F(TextureBatchTest, MemberWithoutBoundsPaintsNothingIntoAnAtlas)
{
    // Either sort order: the boundless batch may accept the other into its group.
    for (bool boundlessFirst : {true, false})
    {
        Ogre::OptimiseMaterialBucket bucket;
        const Ogre::TextureBatchPtr red = batch("batch_red.dds", uvBox(0.0f, 0.4f));
        const Ogre::TextureBatchPtr green = batch("batch_green.dds", nullBox());
        bucket.textureBatches = boundlessFirst ? std::vector<Ogre::TextureBatchPtr>{green, red}
                                               : std::vector<Ogre::TextureBatchPtr>{red, green};
        bucket.mergeTextures();
        EXPECT_FALSE(green->mergedTexture) << boundlessFirst;
        if (red->mergedTexture)
        {
            EXPECT_EQ(red->mergedTexture->getImage().getColourAt(10, 10, 0), Ogre::ColourValue::Red) << boundlessFirst;
        }
    }
}

TEST_F(TextureBatchTest, UndecodableImageIsLoggedOnceAndStaysEmpty)
{
    Ogre::ImageCache& cache = Ogre::ImageCache::getSingleton();
    const std::shared_ptr<Ogre::Image> first = cache.loadImage(Ogre::TOgreName("batch_broken.dds"));
    const std::shared_ptr<Ogre::Image> second = cache.loadImage(Ogre::TOgreName("batch_broken.dds"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->getFormat(), Ogre::PF_UNKNOWN);
    EXPECT_EQ(first->getSize(), 0u);
    EXPECT_EQ(log().matching("OptimiseGeometryBucket::build纹理载入失败，会导致这块纹理为空：batch_broken.dds").size(), 1u);
    EXPECT_EQ(cache.getMisses(), 1u);
    EXPECT_EQ(cache.getHits(), 1u);
    EXPECT_EQ(cache.getBytes(), 0u);
}

TEST_F(TextureBatchTest, CachePurgesUnusedImagesAfterTenSeconds)
{
    Ogre::ImageCache& cache = Ogre::ImageCache::getSingleton();
    mNow = 1000;
    cache.loadImage(Ogre::TOgreName("batch_blue.dds"));
    std::shared_ptr<Ogre::Image> held = cache.loadImage(Ogre::TOgreName("batch_green.dds"));
    EXPECT_EQ(cache.getBytes(), 64u * 64u * 4u + 256u * 256u * 4u);

    mNow = 1000 + 10000;
    cache.purge();
    EXPECT_EQ(cache.getCount(), 2u) << "kept at 10000 ms";

    mNow = 1000 + 10001;
    cache.purge();
    EXPECT_EQ(cache.getCount(), 1u) << "the unheld image goes at 10001 ms";
    EXPECT_EQ(cache.getBytes(), 256u * 256u * 4u);

    mNow += 60000;
    cache.purge();
    EXPECT_EQ(cache.getCount(), 1u) << "a held image is never purged";
    held.reset();
    cache.purge();
    EXPECT_EQ(cache.getCount(), 0u);
    EXPECT_EQ(cache.getBytes(), 0u);

    // A request renews the time; the clock wrapping around counts as elapsed time.
    mNow = std::numeric_limits<std::int32_t>::max() - 5000;
    cache.loadImage(Ogre::TOgreName("batch_blue.dds"));
    mNow = std::numeric_limits<std::int32_t>::min() + 4999; // 10000 ms later
    cache.purge();
    EXPECT_EQ(cache.getCount(), 1u);
    mNow += 1000;
    cache.purge();
    EXPECT_EQ(cache.getCount(), 0u);
}
