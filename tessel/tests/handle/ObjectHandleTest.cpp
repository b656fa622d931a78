#include "tessel/handle/ObjectHandleBase.h"
#include "tessel/handle/ObjectHandlePtr.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessel;

namespace
{
struct Target : ObjectHandleBase<Target>
{
    int calls = 0;
    void onTimer(std::uint32_t arg) { calls += int(arg); }
};
} // namespace

TEST(ObjectHandle, RecordOutlivesTargetUntilLastHolder)
{
    auto target = std::make_unique<Target>();
    ObjectHandle* record = target->getHandle();
    EXPECT_EQ(record->refCount(), 1);
    EXPECT_EQ(target->get(), target.get());
    {
        ObjectHandlePtr a(record), b(record), c(record);
        EXPECT_EQ(record->refCount(), 4);
        target.reset();
        // The target's own reference is gone; the three holders see a dead target.
        EXPECT_EQ(record->refCount(), 3);
        EXPECT_FALSE(a.isAlive());
        EXPECT_EQ(a.object(), nullptr);
        EXPECT_FALSE(Target::callIfAlive(record, 1));
    }
}

TEST(ObjectHandle, ReleasingCallbacksFirstLeavesTheTargetsReference)
{
    Target target;
    {
        ObjectHandlePtr a(target.getHandle());
        ObjectHandlePtr b = a;
        EXPECT_EQ(target.getHandle()->refCount(), 3);
    }
    EXPECT_EQ(target.getHandle()->refCount(), 1);
    EXPECT_TRUE(target.isAlive());
    EXPECT_TRUE(Target::callIfAlive(target.getHandle(), 5));
    EXPECT_EQ(target.calls, 5);
}

TEST(ObjectHandle, CopyingOntoTheSameRecordKeepsTheCount)
{
    Target target;
    ObjectHandlePtr a(target.getHandle());
    ObjectHandlePtr b(target.getHandle());
    EXPECT_EQ(target.getHandle()->refCount(), 3);
    a = b;
    a.reset(target.getHandle());
    EXPECT_EQ(target.getHandle()->refCount(), 3);
    a = a;
    EXPECT_EQ(target.getHandle()->refCount(), 3);
}

TEST(ObjectHandle, EqualityFollowsTargets)
{
    auto one = std::make_unique<Target>();
    auto two = std::make_unique<Target>();
    ObjectHandlePtr a1(one->getHandle()), a2(one->getHandle()), b(two->getHandle());
    EXPECT_TRUE(a1 == a2);
    EXPECT_TRUE(a1 != b);
    EXPECT_EQ(a1.hash(7), std::uint32_t(reinterpret_cast<std::uintptr_t>(a1.object())) + 7u);
    one.reset();
    two.reset();
    // Two dead targets compare equal (both null).
    EXPECT_TRUE(a1 == b);
}

TEST(ObjectHandle, ACopiedTargetGetsItsOwnRecord)
{
    Target original;
    Target copy(original);
    EXPECT_NE(copy.getHandle(), original.getHandle());
    EXPECT_EQ(copy.get(), &copy);
}
