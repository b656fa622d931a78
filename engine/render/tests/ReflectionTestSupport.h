#pragma once
// The rendering core without a render system, with the engine's property system,
// dynamic objects and the reflection of OGRE's classes, for the render tests.
#include "engine/core/dynobject/DynamicObjectManager.h"
#include "engine/core/object/OgreObject.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderReflection.h"

#include <OgreControllerManager.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreTechnique.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RenderTest
{
class RenderFixture : public ::testing::Test
{
protected:
    RenderFixture()
    {
        if (!Ogre::LogManager::getSingletonPtr())
        {
            mLog.reset(new Ogre::LogManager());
            mLog->createLog("render-test.log", true, false, true);
            mLog->setLogDetail(Ogre::LL_LOW);
        }
        mRoot.reset(new Ogre::Root("", "", ""));
        mBuffers.reset(new Ogre::DefaultHardwareBufferManager());
        mTextures.reset(new Ogre::DefaultTextureManager());
        // Root makes its controller manager only when it is initialised.
        if (!Ogre::ControllerManager::getSingletonPtr())
            mControllers.reset(new Ogre::ControllerManager());
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::Ext::RenderReflection::createPropertySets();
        Ogre::Ext::RenderReflection::registerFactories();
    }
    ~RenderFixture() override
    {
        Ogre::Ext::AdapterTable::clear();
        Ogre::Ext::RenderReflection::unregisterFactories();
        mControllers.reset();
        mTextures.reset();
        mRoot.reset();
        mBuffers.reset();
    }

    Ogre::MaterialPtr makeMaterial(const std::string& name)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, Ogre::RGN_DEFAULT);
        material->createTechnique()->createPass();
        return material;
    }

    // A property found through the object's set and its bases.
    static Ogre::Property* find(Ogre::OgreObject* object, const char* key)
    {
        Ogre::PropertySet* set = object->getPropertySet();
        return set ? set->findProperty(Ogre::TOgreName(key)) : nullptr;
    }
    static std::string get(Ogre::OgreObject* object, const char* key)
    {
        Ogre::Property* property = find(object, key);
        EXPECT_NE(property, nullptr) << key;
        return property ? property->toString(static_cast<char*>(object->getPropertyBase()) + property->getOffset())
                        : std::string();
    }
    static void set(Ogre::OgreObject* object, const char* key, const std::string& text)
    {
        Ogre::Property* property = find(object, key);
        ASSERT_NE(property, nullptr) << key;
        property->fromString(text, static_cast<char*>(object->getPropertyBase()) + property->getOffset());
        property->notifyChanged(object);
    }

    Ogre::PropertySystem mProperties;
    Ogre::DynamicObjectManager mDynamicObjects;
    std::unique_ptr<Ogre::LogManager> mLog;
    std::unique_ptr<Ogre::Root> mRoot;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> mBuffers;
    std::unique_ptr<Ogre::ControllerManager> mControllers;
    std::unique_ptr<Ogre::DefaultTextureManager> mTextures;
};
} // namespace RenderTest
