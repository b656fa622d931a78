#include "EngineTestSupport.h"

#include "engine/core/archive/ArchiveManager.h"
#include "engine/core/archive/BaseResourceGroupManager.h"
#include "engine/core/archive/FileSystemArchiveFactory.h"
#include "engine/scene2d/resource/TransformInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
using Ogre::Matrix3;

// Files written into a fresh folder, which then becomes the only resource location.
struct TransformFiles : public ::testing::Test
{
    EngineTest::ScopedWorkDir folder;
    Ogre::Ext::FileSystemArchiveFactory fileSystem;
    Ogre::Ext::ArchiveManager archives;
    Ogre::BaseResourceGroupManager resources;

    TransformFiles() { archives.addArchiveFactory(&fileSystem); }

    void addLocation() { resources.addResourceLocation(folder.path(), "FileSystem"); }

    static void writeText(const std::string& name, const std::string& text)
    {
        std::ofstream(name, std::ios::binary) << text;
    }
    static std::string readText(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

const Matrix3 SHEAR(2, 0.5f, 10, 0, -3, 1000, 0, 0, 1);

TEST_F(TransformFiles, IdentityIsWrittenAsNineNumbersAndReadsBack)
{
    ASSERT_TRUE(Ogre::writeTransformInfo(Matrix3::IDENTITY, "identity.xml"));
    ASSERT_TRUE(Ogre::writeTransformInfo(SHEAR, "shear.xml"));
    const std::string text = readText("identity.xml");
    EXPECT_NE(text.find("<TransformInfo Version=\"1\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<Matrix matrix=\"1 0 0 0 1 0 0 0 1\""), std::string::npos) << text;

    addLocation();
    Matrix3 read = SHEAR;
    Ogre::readTransformInfo("identity.xml", read);
    EXPECT_EQ(read, Matrix3::IDENTITY);
    Ogre::resetTransformMatrix(read);
    Ogre::readTransformInfo("shear.xml", read);
    EXPECT_EQ(read, SHEAR);
}

TEST_F(TransformFiles, DamagedOrMissingFilesLeaveTheMatrixOrGiveIdentity)
{
    struct Case
    {
        const char* name;
        const char* text; // null: no file
        bool changed;     // false: the caller's matrix stays; true: identity
    };
    const Case cases[] = {
        {"missing.xml", nullptr, false},
        {"eight.xml", "<TransformInfo Version=\"1\"><Matrix matrix=\"1 0 0 0 1 0 0 0\"/></TransformInfo>",
         true},
        {"words.xml", "<TransformInfo><Matrix matrix=\"a b c d e f g h i\"/></TransformInfo>", true},
        {"noattribute.xml", "<TransformInfo><Matrix/></TransformInfo>", true},
        {"nomatrix.xml", "<TransformInfo Version=\"1\"></TransformInfo>", false},
        {"otherroot.xml", "<Other><Matrix matrix=\"1 0 0 0 1 0 0 0 1\"/></Other>", false},
        {"broken.xml", "<TransformInfo><Matrix matrix=\"1 0", false},
    };
    for (const Case& c : cases)
        if (c.text)
            writeText(c.name, c.text);
    addLocation();
    for (const Case& c : cases)
    {
        Matrix3 read = SHEAR;
        EXPECT_NO_THROW(Ogre::readTransformInfo(c.name, read)) << c.name;
        EXPECT_EQ(read, c.changed ? Matrix3::IDENTITY : SHEAR) << c.name;
    }
}

TEST_F(TransformFiles, WriteToAFolderThatDoesNotExistFails)
{
    EXPECT_FALSE(Ogre::writeTransformInfo(SHEAR, "no/such/folder/t.xml"));
}
} // namespace
