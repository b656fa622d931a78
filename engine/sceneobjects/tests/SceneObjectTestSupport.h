#pragma once
// Scene-object classes for tests: a leaf and a group that write down each step they run,
// with the thread it ran on.
#include "engine/core/object/TObjectFactory.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/sceneobjects/EObject.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace SceneObjectTest
{
struct Step
{
    std::string text;
    std::thread::id thread;
};

class StepLog
{
public:
    void add(const std::string& text)
    {
        std::lock_guard<std::mutex> hold(mLock);
        mSteps.push_back({text, std::this_thread::get_id()});
    }
    std::vector<Step> steps()
    {
        std::lock_guard<std::mutex> hold(mLock);
        return mSteps;
    }
    std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (const Step& step : steps())
            out.push_back(step.text);
        return out;
    }
    std::size_t count(const std::string& text)
    {
        std::size_t n = 0;
        for (const Step& step : steps())
            n += step.text == text;
        return n;
    }
    void clear()
    {
        std::lock_guard<std::mutex> hold(mLock);
        mSteps.clear();
    }

private:
    std::mutex mLock;
    std::vector<Step> mSteps;
};

inline StepLog& stepLog()
{
    static StepLog log;
    return log;
}

inline std::atomic<int>& deletedResults()
{
    static std::atomic<int> count{0};
    return count;
}

class TestLeaf : public Ogre::EObject
{
    OGRE_DECLARE_CLASS(TestLeaf)

public:
    explicit TestLeaf(const Ogre::TOgreName& name) : EObject(name) {}
    ~TestLeaf() override { stepLog().add("delete " + mName.toString()); }

    void saveData(Ogre::Ext::StreamSerialiser& serialiser) override
    {
        const std::string key = mExclusiveKey.toString();
        serialiser.write(&key);
        serialiser.write(&mExclusivePriority);
    }
    void loadData(Ogre::Ext::StreamSerialiser& serialiser) override
    {
        std::string key;
        serialiser.read(&key);
        mExclusiveKey = key.empty() ? Ogre::TOgreName() : Ogre::TOgreName(key);
        serialiser.read(&mExclusivePriority);
    }
    bool acceptsChildren() const override { return false; }
    bool isExclusiveEnabled() override { return exclusive; }
    Ogre::Any createRequestData() override { return Ogre::Any(mName.toString()); }
    void prepare() override { log("prepare"); }
    void loadInBackground(const Ogre::Any& request, Ogre::Any& result) override
    {
        log("background");
        if (throwInBackground)
            throw std::runtime_error("no such file");
        result = Ogre::Any(Ogre::any_cast<std::string>(request) + " loaded");
    }
    void finishLoad(const Ogre::Any&, Ogre::Any& result) override
    {
        log("finish");
        finishedWith = result.has_value() ? Ogre::any_cast<std::string>(result) : std::string();
    }
    void destroyInstance() override { log("destroy"); }
    void unload() override { log("unload"); }
    ResultDeleter getResultDeleter() const override
    {
        return [](Ogre::Any* result) {
            result->reset();
            ++deletedResults();
        };
    }

    bool exclusive = true;
    bool throwInBackground = false;
    std::string finishedWith;

private:
    void log(const char* step) { stepLog().add(std::string(step) + " " + mName.toString()); }
};

class TestGroup : public TestLeaf
{
    OGRE_DECLARE_CLASS(TestGroup)

public:
    using TestLeaf::TestLeaf;
    bool acceptsChildren() const override { return true; }
};

// Registers the factories for the life of a test.
class TestFactories
{
public:
    TestFactories()
    {
        Ogre::OgreObject::registerOgreFactory(Ogre::TOgreName("TestLeaf"), &mLeaf);
        Ogre::OgreObject::registerOgreFactory(Ogre::TOgreName("TestGroup"), &mGroup);
    }
    ~TestFactories()
    {
        Ogre::OgreObject::unregisterOgreFactory(Ogre::TOgreName("TestLeaf"));
        Ogre::OgreObject::unregisterOgreFactory(Ogre::TOgreName("TestGroup"));
    }

private:
    Ogre::TObjectFactory<TestLeaf> mLeaf;
    Ogre::TObjectFactory<TestGroup> mGroup;
};

template <class T>
T* make(const std::string& name, const std::string& key = "", std::int32_t priority = 0)
{
    auto* object = static_cast<T*>(Ogre::OgreObject::createObject(Ogre::TOgreName(T::getStaticClassInfo()->getName()),
                                                                  Ogre::TOgreName(name)));
    if (!key.empty())
        object->setExclusiveKey(Ogre::TOgreName(key));
    object->setExclusivePriority(priority);
    return object;
}
} // namespace SceneObjectTest

// Each program that includes this header defines the two records in one source:
//   OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestLeaf, "TestLeaf", &Ogre::EObject::msClassInfo);
//   OGRE_IMPLEMENT_CLASS(SceneObjectTest::TestGroup, "TestGroup", &SceneObjectTest::TestLeaf::msClassInfo);
