// The engine loads its dynamic libraries through OGRE's DynLibManager (by name, each
// once); these tests pin down what the engine relies on.
#include "engine/core/log/LogManager.h"
#include "KorvTestPath.h"

#include "../EngineTestSupport.h"

#include <OgreDynLib.h>
#include <OgreDynLibManager.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
using LoadCount = int (*)();

TEST(DynLibs, ALibraryLoadsOnceHoweverOftenItIsAskedFor)
{
    EngineTest::CapturedEngineLog log;
    Ogre::DynLibManager manager;
    Ogre::DynLib* first = manager.load(KORV_TEST_MODULE);
    Ogre::DynLib* second = manager.load(KORV_TEST_MODULE);
    EXPECT_EQ(first, second);
    auto loads = reinterpret_cast<LoadCount>(first->getSymbol("korvTestModuleLoads"));
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(loads(), 1);
    EXPECT_EQ(first->getSymbol("noSuchSymbol"), nullptr);

    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, std::string("Loading library ") + KORV_TEST_MODULE);
}

TEST(DynLibs, AMissingLibraryRaisesInternalError)
{
    EngineTest::CapturedEngineLog log;
    // (Through the manager, OGRE 1.12 would also leak the failed library's record.)
    Ogre::DynLib library("/nonexistent/NoSuchModule.so");
    try
    {
        library.load();
        FAIL() << "loaded a missing library";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        EXPECT_NE(e.getDescription().find("Could not load dynamic library /nonexistent/NoSuchModule.so"),
                  std::string::npos);
    }
}
} // namespace
