#pragma once
// One shared OGRE set-up for a whole test program (OGRE's root cannot be made twice in
// one process while meshes and entities made by earlier tests live on), with the
// engine's default materials, and a fixture that sees only the log lines of its test.
#include "RenderTestSupport.h"

#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RenderTest
{
inline OgreSetup& sharedOgre()
{
    static OgreSetup* ogre = [] {
        auto* setup = new OgreSetup;
        Ogre::MaterialManager::getSingleton().initialise(); // "BaseWhite" and the default material
        return setup;
    }();
    return *ogre;
}

// The captured lines from a mark on.
class LogView
{
public:
    void mark() { mFrom = sharedOgre().log.lines().size(); }
    std::vector<EngineTest::LoggedLine> lines() const
    {
        const std::vector<EngineTest::LoggedLine> all = sharedOgre().log.lines();
        return std::vector<EngineTest::LoggedLine>(all.begin() + static_cast<std::ptrdiff_t>(std::min(mFrom, all.size())),
                                                   all.end());
    }
    // Lines containing the text.
    std::vector<EngineTest::LoggedLine> matching(const std::string& text) const
    {
        std::vector<EngineTest::LoggedLine> found;
        for (const EngineTest::LoggedLine& line : lines())
            if (line.text.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }
    void clear() { mark(); }

private:
    std::size_t mFrom = 0;
};

// An empty mesh of OGRE's manager, marked loaded (by a loader that does nothing) so that
// OGRE frees what is read into it when it goes: OGRE unloads only loaded meshes.
inline Ogre::MeshPtr emptyMesh(const std::string& name)
{
    struct NoLoader : Ogre::ManualResourceLoader
    {
        void loadResource(Ogre::Resource*) override {}
    };
    static NoLoader loader;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, "General", &loader);
    mesh->load();
    return mesh;
}

class RenderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sharedOgre();
        mLog.mark();
    }
    LogView& log() { return mLog; }

private:
    LogView mLog;
};
} // namespace RenderTest
