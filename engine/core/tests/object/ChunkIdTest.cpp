#include "engine/core/object/ChunkId.h"

#include <gtest/gtest.h>

namespace
{
// Compile-time constants.
static_assert(Ogre::ChunkId::Tech == 0x68636554u, "Tech");

TEST(ChunkId, CodesPackOneCharacterPerByte)
{
    struct Case
    {
        const char* code;
        std::uint32_t id;
    };
    const Case cases[] = {
        {"Tech", 0x68636554u}, {"2DOI", 0x494F4432u}, {"PPTR", 0x52545050u},
        {"RESR", 0x52534552u}, {"TAACX", 0x43414154u}, {"AB", 0x4241u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ogre::makeIdentifier(c.code), c.id) << c.code;
    EXPECT_LT(Ogre::makeIdentifier("AB"), 0x10000u);
    EXPECT_EQ(Ogre::ChunkId::OI2D, Ogre::makeIdentifier("2DOI"));
    // The one code held in 16 bits keeps only "TA".
    EXPECT_EQ(Ogre::ChunkId::TAAC, 0x4154u);
    EXPECT_EQ(Ogre::ChunkId::PEID, Ogre::makeIdentifier("PEID"));
}
} // namespace
