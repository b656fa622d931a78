#include "SceneObjectTestSupport.h"

#include "engine/core/object/ClassInfo.h"
#include "engine/sceneobjects/EObjectExclusiveCalculator.h"
#include "engine/sceneobjects/IEObjectSystem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneObjectTest;
using Ogre::EObject;

namespace
{
class FakeObjectSystem : public Ogre::IEObjectSystem
{
public:
    void disableClass(const Ogre::ClassInfo* info, bool disabled) override
    {
        if (disabled)
            mOff.insert(info);
        else
            mOff.erase(info);
    }
    bool isClassDisabled(const Ogre::ClassInfo* info) const override { return mOff.count(info) != 0; }
    std::set<std::string> getDisabledClassNames() const override { return {}; }
    const std::set<std::string>& getSwitchableTypeNames() const override { return mNames; }
    void refreshDisabledObjects() override {}
    std::uint32_t getBatchCacheCount() const override { return 0; }
    std::uint32_t getBatchCacheHits() const override { return 0; }
    std::uint32_t getBatchCacheMisses() const override { return 0; }

private:
    std::set<const Ogre::ClassInfo*> mOff;
    std::set<std::string> mNames;
};

struct Member
{
    const char* key;
    std::int32_t priority;
    bool group; // of the group class (switched off in some rows)
    bool enabled;
    bool excludedBefore;
};

struct Row
{
    const char* name;
    std::vector<Member> members;
    bool groupClassOff;
    std::vector<bool> excludedAfter;
};

TEST(EObjectExclusiveCalculatorTest, HighestUnsignedPriorityOfEachKeyWins)
{
    TestFactories factories;
    const Row rows[] = {
        {"1 against 2", {{"K", 1, false, true, false}, {"K", 2, false, true, false}}, false, {true, false}},
        {"-1 against 2", {{"K", -1, false, true, false}, {"K", 2, false, true, true}}, false, {false, true}},
        {"equal", {{"K", 3, false, true, true}, {"K", 3, false, true, true}}, false, {false, false}},
        {"default keys", {{"", 0, false, true, true}, {"", 0, true, true, false}}, false, {false, false}},
        {"keys apart", {{"K", 1, false, true, false}, {"L", 2, false, true, false}}, false, {false, false}},
        {"disabled keeps its bit",
         {{"K", 5, false, false, false}, {"K", 1, false, true, true}, {"K", 0, false, false, true}},
         false,
         {false, false, true}},
        {"switched-off class", {{"K", 9, true, true, false}, {"K", 1, false, true, true}}, true, {false, false}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        FakeObjectSystem system;
        if (row.groupClassOff)
            system.disableClass(TestGroup::getStaticClassInfo(), true);
        std::unique_ptr<TestGroup> root(make<TestGroup>("root", "root key"));
        std::vector<std::unique_ptr<TestLeaf>> members;
        for (const Member& m : row.members)
        {
            members.emplace_back(m.group ? make<TestGroup>("m", m.key, m.priority) : make<TestLeaf>("m", m.key, m.priority));
            members.back()->setEnabled(m.enabled);
            members.back()->setFlag(EObject::Excluded, m.excludedBefore);
            root->addChild(members.back().get());
        }
        Ogre::EObjectExclusiveCalculator().calculate(root.get());
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i]->testFlag(EObject::Excluded), row.excludedAfter[i]) << i;
        EXPECT_FALSE(root->testFlag(EObject::Excluded));
    }
}

TEST(EObjectExclusiveCalculatorTest, ObjectsOutOfTheContestAndRaisedLosers)
{
    TestFactories factories;
    std::unique_ptr<TestGroup> root(make<TestGroup>("root"));
    std::unique_ptr<TestGroup> inner(make<TestGroup>("inner", "I"));
    std::unique_ptr<TestLeaf> deep(make<TestLeaf>("deep", "K", 1));
    std::unique_ptr<TestLeaf> high(make<TestLeaf>("high", "K", 2));
    std::unique_ptr<TestLeaf> shy(make<TestLeaf>("shy", "K", 7));
    shy->exclusive = false;
    root->addChild(inner.get());
    root->addChild(high.get());
    root->addChild(shy.get());
    inner->addChild(deep.get());
    Ogre::EObjectExclusiveCalculator().calculate(root.get());
    EXPECT_TRUE(deep->testFlag(EObject::Excluded));
    EXPECT_FALSE(high->testFlag(EObject::Excluded));
    EXPECT_FALSE(shy->testFlag(EObject::Excluded));

    // Raised: wins only once a pass runs again.
    inner->removeChild(deep.get());
    deep->setExclusivePriority(3);
    inner->addChild(deep.get());
    EXPECT_TRUE(deep->testFlag(EObject::Excluded));
    Ogre::EObjectExclusiveCalculator().calculate(root.get());
    EXPECT_FALSE(deep->testFlag(EObject::Excluded));
    EXPECT_TRUE(high->testFlag(EObject::Excluded));
    inner->removeChild(deep.get());
    root->removeChild(inner.get());
    root->removeChild(high.get());
    root->removeChild(shy.get());
}
} // namespace
