#include "../AnimationTestSupport.h"

#include "engine/animation/values/AnyValueChangeListener.h"
#include "engine/animation/values/AnyValueSet.h"
#include "engine/core/property/PropertySet.h"

#include <OgreException.h>

#include <gtest/gtest.h>

using Ogre::AnyValueSet;
using Ogre::TOgreName;

namespace
{
// Records what it hears and what the set holds at that moment.
struct Recorder : Ogre::AnyValueChangeListener
{
    AnyValueSet* set = nullptr;
    TOgreName name;
    std::vector<std::int32_t> ints;
    std::vector<float> reals;
    std::vector<std::int32_t> seenInSet;
    std::int32_t current = 0;
    void onIntValueChanged(std::int32_t value) override
    {
        ints.push_back(value);
        if (set)
            seenInSet.push_back(set->getInt(name));
        current = value;
    }
    std::int32_t getCurrentIntValue() const override { return current; }
    void onRealValueChanged(float value) override { reals.push_back(value); }
};

TEST(AnyValueSet, ListenersHearBeforeTheValueIsStored)
{
    AnyValueSet set;
    const TOgreName state("MoveState");
    Recorder recorder;
    recorder.set = &set;
    recorder.name = state;
    set.setInt(state, 1); // a new entry: nobody to tell
    set.addListener(state, &recorder);
    set.setInt(state, 3);
    ASSERT_EQ(recorder.ints.size(), 1u);
    EXPECT_EQ(recorder.ints[0], 3);
    EXPECT_EQ(recorder.seenInSet[0], 1);
    EXPECT_EQ(set.getInt(state), 3);
}

TEST(AnyValueSet, MistypedWritesRaiseBeforeAnyListenerAndKeepTheValue)
{
    AnyValueSet set;
    const TOgreName state("MoveState");
    const TOgreName speed("MoveSpeed");
    Recorder recorder;
    set.setInt(state, 4);
    set.setReal(speed, 1.5f);
    set.addListener(state, &recorder);
    set.addListener(speed, &recorder);
    try
    {
        set.setReal(state, 2.0f);
        ADD_FAILURE() << "no error";
    }
    catch (const Ogre::RuntimeAssertionException& e)
    {
        EXPECT_EQ(e.getDescription(), "设置浮点值类型错误");
    }
    EXPECT_THROW(set.setInt(speed, 2), Ogre::RuntimeAssertionException);
    EXPECT_TRUE(recorder.ints.empty());
    EXPECT_TRUE(recorder.reals.empty());
    EXPECT_EQ(set.getInt(state), 4);
    EXPECT_FLOAT_EQ(set.getReal(speed), 1.5f);
    EXPECT_THROW(set.getReal(state), Ogre::RuntimeAssertionException);
}

TEST(AnyValueSet, MissingEntries)
{
    AnyValueSet set;
    std::int32_t i = 7;
    float r = 0.0f;
    EXPECT_FALSE(set.tryGetInt(TOgreName("A"), i));
    EXPECT_TRUE(set.getEntries().empty());
    EXPECT_EQ(set.getInt(TOgreName("A")), 0); // created as the integer 0
    EXPECT_TRUE(set.tryGetInt(TOgreName("A"), i));
    EXPECT_EQ(i, 0);
    EXPECT_THROW(set.getReal(TOgreName("B")), Ogre::RuntimeAssertionException);
    EXPECT_FALSE(set.tryGetReal(TOgreName("B"), r));
    set.removeListener(TOgreName("Nothing"), nullptr);
    set.removeValue(TOgreName("A"));
    EXPECT_EQ(set.getEntries().size(), 1u);
}

TEST(AnyValueSet, ResynchronisationTellsOnlyStaleListeners)
{
    AnyValueSet set;
    Recorder fresh;
    Recorder stale;
    set.setInt(TOgreName("Jump"), 2);
    set.addListener(TOgreName("Jump"), &fresh);
    set.addListener(TOgreName("Jump"), &stale);
    fresh.current = 2;
    set.resynchronise();
    EXPECT_TRUE(fresh.ints.empty());
    ASSERT_EQ(stale.ints.size(), 1u);
    EXPECT_EQ(stale.ints[0], 2);
}
} // namespace

namespace
{
TEST(AnyValueSet, ValuesWrittenThroughThePropertyReachTheListenersAndCopiesKeepTheirOwn)
{
    AnyValueSet set;
    Recorder recorder;
    set.setInt(TOgreName("MoveState"), 1);
    set.addListener(TOgreName("MoveState"), &recorder);
    recorder.current = 1;
    Ogre::Property* values = set.getPropertySet()->findProperty(TOgreName("Values"));
    ASSERT_NE(values, nullptr);
    void* field = static_cast<char*>(set.getPropertyBase()) + values->getOffset();
    EXPECT_EQ(values->toString(field), "MoveState,1");

    values->fromString("MoveState,3;Speed,2", field);
    values->notifyChanged(&set);
    EXPECT_EQ(recorder.ints, std::vector<std::int32_t>{3});
    std::int32_t speed = 0;
    EXPECT_TRUE(set.tryGetInt(TOgreName("Speed"), speed)); // made through the property: an integer
    EXPECT_EQ(speed, 2);

    AnyValueSet copy;
    values->copyValue(field, static_cast<char*>(copy.getPropertyBase()) + values->getOffset());
    EXPECT_EQ(copy.getInt(TOgreName("MoveState")), 3);
    EXPECT_TRUE(copy.getEntries().at(TOgreName("MoveState")).listeners.empty());
    EXPECT_EQ(set.getEntries().at(TOgreName("MoveState")).listeners.size(), 1u);
    set.removeListener(TOgreName("MoveState"), &recorder);
}
} // namespace
