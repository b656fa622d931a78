#pragma once
// OGRE on its GL render system in a hidden window, once per test program, with the
// engine's reflection registered and OGRE's log lines kept.
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderReflection.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace GlTest
{
class GlEnvironment : public ::testing::Environment, public Ogre::LogListener
{
public:
    void SetUp() override
    {
        mLog.reset(new Ogre::LogManager());
        Ogre::Log* log = mLog->createLog("gl-test.log", true, false, true);
        log->setLogDetail(Ogre::LL_BOREME);
        log->addListener(this);
        mRoot.reset(new Ogre::Root("", "", ""));
        mRoot->loadPlugin(std::string(KORV_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
        Ogre::RenderSystem* system = mRoot->getRenderSystemByName("OpenGL Rendering Subsystem");
        ASSERT_NE(system, nullptr);
        mRoot->setRenderSystem(system);
        mRoot->initialise(false);
        Ogre::NameValuePairList options{{"hidden", "true"}};
        mWindow = mRoot->createRenderWindow("gl-test", 64, 64, false, &options);
        // The engine's policy of the texture manager: unreferenced textures go.
        mTextures.reset(new Ogre::Ext::ResourceManagerHelper(Ogre::TextureManager::getSingleton(), true, true));
        mProperties.reset(new Ogre::PropertySystem());
        mDynamicObjects.reset(new Ogre::DynamicObjectManager());
        Ogre::Ext::RenderReflection::createPropertySets();
        Ogre::Ext::RenderReflection::registerFactories();
        msInstance = this;
    }
    void TearDown() override
    {
        Ogre::Ext::AdapterTable::clear();
        Ogre::Ext::RenderReflection::unregisterFactories();
        mTextures.reset();
        mRoot.reset();
        mDynamicObjects.reset();
        mProperties.reset();
        mLog.reset();
    }

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        std::lock_guard<std::mutex> guard(mLock);
        mLines.push_back(message);
    }
    std::vector<std::string> linesStarting(const std::string& text)
    {
        std::lock_guard<std::mutex> guard(mLock);
        std::vector<std::string> found;
        for (const std::string& line : mLines)
        {
            if (line.compare(0, text.size(), text) == 0)
                found.push_back(line);
        }
        return found;
    }

    static GlEnvironment& get() { return *msInstance; }
    Ogre::Root& root() { return *mRoot; }
    Ogre::RenderWindow* window() { return mWindow; }

private:
    std::unique_ptr<Ogre::LogManager> mLog;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::Ext::ResourceManagerHelper> mTextures;
    std::unique_ptr<Ogre::PropertySystem> mProperties;
    std::unique_ptr<Ogre::DynamicObjectManager> mDynamicObjects;
    Ogre::RenderWindow* mWindow = nullptr;
    std::mutex mLock;
    std::vector<std::string> mLines;
    static GlEnvironment* msInstance;
};

// Property text access on an adapter, through its set and its bases.
inline Ogre::Property* find(Ogre::OgreObject* object, const char* key)
{
    Ogre::PropertySet* set = object->getPropertySet();
    return set ? set->findProperty(Ogre::TOgreName(key)) : nullptr;
}
inline void set(Ogre::OgreObject* object, const char* key, const std::string& text)
{
    Ogre::Property* property = find(object, key);
    ASSERT_NE(property, nullptr) << key;
    property->fromString(text, static_cast<char*>(object->getPropertyBase()) + property->getOffset());
    property->notifyChanged(object);
}
inline std::string get(Ogre::OgreObject* object, const char* key)
{
    Ogre::Property* property = find(object, key);
    EXPECT_NE(property, nullptr) << key;
    return property ? property->toString(static_cast<char*>(object->getPropertyBase()) + property->getOffset())
                    : std::string();
}
} // namespace GlTest
