#include "engine/core/object/OgreObject.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/PropertyNotifier.h"
#include "engine/core/proptype/PropertyNotifierWrapper.h"
#include "engine/core/proptype/PropertyTransfer.h"
#include "engine/core/proptype/PropertyTransferNotifier.h"

#include "../PropertyTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Ogre;
using PropertyTest::CountingNotifier;

namespace
{
struct Owner : OgreObject
{
    int refreshed = 0;
    std::vector<PropertyTransfer*> handed;
    std::vector<Property*> changed;
    void refresh() { ++refreshed; }
    void keyChanged(PropertyTransfer* key) { handed.push_back(key); }
    void onPropertyChanged(Property* property) override { changed.push_back(property); }
};

struct Key : PropertyTransfer
{
    std::vector<Property*> changed;
    void onPropertyChanged(Property* property) override { changed.push_back(property); }
};

std::unique_ptr<IntProperty> intProperty(const char* name, IPropertyNotifier* notifier)
{
    return std::make_unique<IntProperty>(0, 4, 0, TOgreName(name), "", TOgreName(), notifier);
}

TEST(PropertyNotifiers, MemberFunctionOncePerChange)
{
    Owner owner;
    auto a = intProperty("a", PropertyNotifier<Owner>::create(&Owner::refresh));
    a->notifyChanged(&owner);
    a->notifyChanged(&owner);
    EXPECT_EQ(owner.refreshed, 2);
    EXPECT_TRUE(owner.changed.empty()) << "a notifier replaces onPropertyChanged";
}

TEST(PropertyNotifiers, TransferGoesToTheTargetOrTheKey)
{
    Owner target;
    Key key;
    auto value = intProperty("value", PropertyTransferNotifier<Owner>::create(&Owner::keyChanged));
    value->notifyChanged(&key);
    EXPECT_EQ(key.changed, std::vector<Property*>{value.get()});
    EXPECT_TRUE(target.handed.empty());

    key.setTarget(&target);
    value->notifyChanged(&key);
    EXPECT_EQ(target.handed, std::vector<PropertyTransfer*>{&key});
    EXPECT_EQ(key.changed.size(), 1u);
}

TEST(PropertyNotifiers, WrappersShareOneNotifierThatOutlivesThem)
{
    Owner owner;
    std::vector<Property*> heard;
    CountingNotifier shared(&heard);
    auto a = intProperty("a", PropertyNotifierWrapper::create(&shared));
    auto b = intProperty("b", PropertyNotifierWrapper::create(&shared));
    a->notifyChanged(&owner);
    b->notifyChanged(&owner);
    EXPECT_EQ(heard, (std::vector<Property*>{a.get(), b.get()}));
    a.reset();
    b.reset();
    Property* probe = nullptr;
    shared.propertyChanged(&owner, probe);
    EXPECT_EQ(heard.size(), 3u) << "the shared notifier is still alive";
}
} // namespace
