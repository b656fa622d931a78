#pragma once
// A scene object whose load completes when the test says so, and a mocked loader.
#include "engine/sceneobjects/IEObject.h"

#include <gmock/gmock.h>

#include <string>

namespace EObjectTest
{
// An object whose load completes with the entity the test gives it.
struct FakeObject : Ogre::IEObject
{
    void addListener(Listener* l) override { listener = l; }
    void removeListener(Listener* l) override
    {
        if (listener == l)
            listener = nullptr;
    }
    Ogre::Entity* getEntity() const override { return entity; }
    void addChild(Ogre::IEObject* child) override { static_cast<FakeObject*>(child)->parent = this; }
    void removeChild(Ogre::IEObject* child) override { static_cast<FakeObject*>(child)->parent = nullptr; }
    Ogre::IEObject* getParent() const override { return parent; }
    Ogre::IEObject* getRoot() override { return parent ? parent->getRoot() : this; }
    std::uint32_t getStateBits() const override { return 0; }
    bool isQueued() const override { return false; }
    Ogre::Vector3 getPosition() const override { return Ogre::Vector3::ZERO; }
    Ogre::Vector3 getAngles() const override { return Ogre::Vector3::ZERO; }
    Ogre::Vector3 getScale() const override { return Ogre::Vector3::UNIT_SCALE; }
    void complete()
    {
        if (listener)
            listener->onProcessResponse(this);
    }
    Listener* listener = nullptr;
    Ogre::Entity* entity = nullptr;
    FakeObject* parent = nullptr;
};

class MockLoader : public Ogre::IEObjectLoader
{
public:
    MOCK_METHOD(Ogre::IEObject*, createEntityObject, (const std::string&), (override));
    MOCK_METHOD(void, queueLoad, (Ogre::IEObject*, int), (override));
    MOCK_METHOD(void, loadNow, (Ogre::IEObject*), (override));
    MOCK_METHOD(void, release, (Ogre::IEObject*, int), (override));
};
} // namespace EObjectTest
