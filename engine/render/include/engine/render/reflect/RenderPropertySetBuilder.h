#pragma once
#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/propcontainer/ObjectVectorProperty.h"
#include "engine/core/propfunc/MemberFunctionProperty.h"
#include "engine/core/propfunc/MemberFunctionPropertyFactory.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/PropertyNotifier.h"
#include "engine/render/reflect/AccessorValue.h"
#include "engine/render/reflect/TableIntProperty.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
namespace Ext
{
// Builds the property set of one reflected class of the rendering core. Values of the
// OGRE object go through accessor properties; what OGRE does not expose lives in the
// adapter (A) and is bound to its fields. The set is registered by registerSet; a
// second registration of the class fails with the property system's "重复的类型".
template <class A>
class RenderPropertySetBuilder
{
public:
    using ObjectList = std::vector<OgreObject*>;

    RenderPropertySetBuilder(const char* className, const char* baseClassName)
        : mSet(new PropertySet(TOgreName(className), baseClassName ? TOgreName(baseClassName) : TOgreName()))
        , mClassName(className)
    {
    }
    ~RenderPropertySetBuilder() { delete mSet; }
    RenderPropertySetBuilder(const RenderPropertySetBuilder&) = delete;
    RenderPropertySetBuilder& operator=(const RenderPropertySetBuilder&) = delete;

    template <class PropT, class T>
    Property* value(const char* name, const std::string& description, typename AccessorValue<A, T>::Getter getter,
                    typename AccessorValue<A, T>::Setter setter, std::uint32_t flags = 0)
    {
        auto* accessor = new AccessorValue<A, T>(std::move(getter), std::move(setter));
        return add(new MemberFunctionProperty<PropT, T>(accessor, 0, sizeof(T), flags, TOgreName(name), description,
                                                        mClassName, nullptr));
    }

    // An integer shown through its table. The setter takes the table's values and 0 (what
    // an unknown text parses to); another value (read from a damaged file) is refused
    // with a log line, as OGRE's enumerations cannot hold it.
    Property* table(const char* name, const std::string& description, const TableIntProperty::Table& entries,
                    typename AccessorValue<A, std::int32_t>::Getter getter,
                    typename AccessorValue<A, std::int32_t>::Setter setter, std::uint32_t flags = 0)
    {
        if (setter)
        {
            std::set<std::int32_t> allowed{0};
            for (const auto& entry : entries)
                allowed.insert(entry.second);
            setter = [inner = std::move(setter), allowed, key = std::string(name)](A& a, const std::int32_t& value) {
                if (!allowed.count(value))
                {
                    engineLog(ENGINE_LOG_CRITICAL, "属性[" + key + "]的值不在表中：" + std::to_string(value));
                    return;
                }
                inner(a, value);
            };
        }
        auto* accessor = new AccessorValue<A, std::int32_t>(std::move(getter), std::move(setter));
        auto* property = new MemberFunctionProperty<TableIntProperty, std::int32_t>(
            accessor, 0, sizeof(std::int32_t), flags, TOgreName(name), description, mClassName, nullptr);
        property->addTable(entries);
        return add(property);
    }

    // A read-only reference to an object the getter yields (flags 9).
    Property* object(const char* name, const std::string& description,
                     typename AccessorValue<A, OgreObject*>::Getter getter)
    {
        auto* accessor = new AccessorValue<A, OgreObject*>(std::move(getter), nullptr);
        return add(createMemberFunctionPropertyWithValue<ObjectProperty, OgreObject*>(accessor, TOgreName(name),
                                                                                   description, mClassName, nullptr));
    }

    // A reference to an object the getter yields, with the given flags.
    Property* reference(const char* name, const std::string& description,
                        typename AccessorValue<A, OgreObject*>::Getter getter, std::uint32_t flags)
    {
        auto* accessor = new AccessorValue<A, OgreObject*>(std::move(getter), nullptr);
        return add(new ObjectMemberFunctionProperty<ObjectProperty, OgreObject*>(
            accessor, 0, sizeof(OgreObject*), flags, TOgreName(name), description, mClassName, nullptr));
    }

    // A field of the adapter itself.
    template <class P, class M>
    P* field(M A::*member, const char* name, const std::string& description, std::uint32_t flags = 0,
             void (A::*notifier)() = nullptr)
    {
        P* property = new P(NodePropertySetBuilder::offsetOf(member), sizeof(M), flags, TOgreName(name), description,
                            mClassName, notifier ? PropertyNotifier<A>::create(notifier) : nullptr);
        add(property);
        return property;
    }

    // The adapter's mirror of an OGRE child list, whose notifier writes it back.
    Property* children(ObjectList A::*member, const ClassInfo* elementClass, const char* name,
                       const std::string& description, void (A::*notifier)())
    {
        return add(new ObjectVectorProperty<ObjectList>(elementClass, NodePropertySetBuilder::offsetOf(member),
                                                        sizeof(ObjectList), 0, TOgreName(name), description,
                                                        mClassName, PropertyNotifier<A>::create(notifier)));
    }

    void registerSet()
    {
        PropertySystem* system = PropertySystem::getSingletonPtr();
        std::unique_ptr<PropertySet> set(mSet);
        mSet = nullptr;
        if (!system)
            return;
        system->registerPropertySet(set.get());
        set.release();
    }

    Property* add(Property* property)
    {
        mSet->addProperty(property);
        return property;
    }

private:

    PropertySet* mSet;
    TOgreName mClassName;
};
} // namespace Ext
} // namespace Ogre
