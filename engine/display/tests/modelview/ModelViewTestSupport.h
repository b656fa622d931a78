#pragma once
// OGRE's root without a render system and the captured engine log, for model-view tests.
#include "EngineTestSupport.h"
#include "../FakeEObject.h"

#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/wrapper/ModelViewWrapper.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace ModelViewTest
{
inline EngineTest::CapturedEngineLog*& capturedLog()
{
    static EngineTest::CapturedEngineLog* log = nullptr;
    return log;
}

// How many captured lines contain the text.
inline int loggedCount(const std::string& text)
{
    int count = 0;
    for (const EngineTest::LoggedLine& line : capturedLog()->lines())
        if (line.text.find(text) != std::string::npos)
            ++count;
    return count;
}

class Environment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_log.reset(new EngineTest::CapturedEngineLog);
        capturedLog() = m_log.get();
        m_root.reset(new Ogre::Root("", "", ""));
        // Cameras need a buffer manager; no render system makes one here.
        m_buffers.reset(new Ogre::DefaultHardwareBufferManager);
        Ogre::MaterialManager::getSingleton().initialise();
        // The cube and sphere prefabs, as a started root makes them.
        Ogre::MeshManager::getSingleton()._initialise();
    }
    void TearDown() override
    {
        // Meshes free their buffers as the root goes.
        m_root.reset();
        m_buffers.reset();
        capturedLog() = nullptr;
        m_log.reset();
    }

private:
    std::unique_ptr<EngineTest::CapturedEngineLog> m_log;
    std::unique_ptr<Ogre::Root> m_root;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> m_buffers;
};

// A model-view manager over a scene manager of its own.
struct SceneOwner : Ogre::ModelViewManager
{
    SceneOwner() : scene(Ogre::Root::getSingleton().createSceneManager())
    {
        setSceneManager(scene);
        initialise();
    }
    ~SceneOwner() override
    {
        shutdown();
        Ogre::Root::getSingleton().destroySceneManager(scene);
    }
    Ogre::SceneManager* scene;
};

// The controller operations mocked over any controller interface.
template <class Interface> class MockControllerOf : public Interface
{
public:
    MOCK_METHOD(Ogre::TOgreName, getTypeName, (), (const, override));
    MOCK_METHOD(int, getType, (), (const, override));
    MOCK_METHOD(bool, activate, (), (override));
    MOCK_METHOD(bool, deactivate, (), (override));
    MOCK_METHOD(bool, isActive, (), (const, override));
    MOCK_METHOD(void, update, (float), (override));
    MOCK_METHOD(Ogre::IModelView*, getModelView, (), (const, override));
    MOCK_METHOD(void, setVisible, (bool), (override));
};
using MockController = MockControllerOf<Ogre::IModelViewController>;

class MockListener : public Ogre::IModelView::Listener
{
public:
    MOCK_METHOD(void, onCreated, (), (override));
    MOCK_METHOD(void, onModelViewDestroy, (Ogre::IModelView*), (override));
    MOCK_METHOD(void, onOrientationChanged, (), (override));
    MOCK_METHOD(void, onScaleChanged, (), (override));
    MOCK_METHOD(void, onPositionChanged, (), (override));
    MOCK_METHOD(void, onSceneNodeChanged, (Ogre::SceneNode*, bool), (override));
    MOCK_METHOD(bool, onRegisterController, (Ogre::IModelViewController*), (override));
    MOCK_METHOD(void, onUnregisterController, (Ogre::IModelViewController*), (override));
};

// A character wrapper over a view the test made: it keeps its move mode and nothing more.
struct PlainWrapper : Ogre::ModelViewWrapper
{
    explicit PlainWrapper(Ogre::IModelView* view) : Ogre::ModelViewWrapper(nullptr, Ogre::TOgreName("plain"))
    {
        mModelView = view;
        view->setUserAny(Ogre::Any(static_cast<Ogre::IModelViewWrapper*>(this)));
    }
    const Ogre::TOgreName& getTypeName() const override
    {
        static const Ogre::TOgreName name("plain");
        return name;
    }
    void applyMoveMode() override {}
};

using EObjectTest::FakeObject;
using EObjectTest::MockLoader;
} // namespace ModelViewTest
