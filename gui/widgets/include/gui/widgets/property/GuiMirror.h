#pragma once
// Mirrors: the engine properties that stand for GUI properties on a window. A mirror is a
// property of some kind whose value is reached through an accessor (the window's getter
// and setter, or the GUI property's text) instead of a field. Components of composite
// values become sub-mirrors that read the whole value, change their part and write it
// back, so a change of "Offset" of "X" of "Min" of an area goes through the window's one
// setter and leaves the other seven floats alone.
#include "engine/core/property/Property.h"
#include "engine/core/proptype/PropertyValue.h"
#include "gui/widgets/property/WindowProxy.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace CEGUI {

// The fields a GUI registry sets on engine properties it does not construct itself.
struct MirrorAccess : Ogre::Property
{
    static void setClassName(Ogre::Property& property, const Ogre::TOgreName& name)
    {
        property.*(&MirrorAccess::mGroupName) = name;
    }
    static void addFlags(Ogre::Property& property, std::uint32_t flags) { property.*(&MirrorAccess::mFlags) |= flags; }
    static void clearNotifier(Ogre::Property& property) { property.*(&MirrorAccess::mNotifier) = nullptr; }
    static Ogre::Property::PropertyList& subProperties(Ogre::Property& property)
    {
        return property.*(&MirrorAccess::mSubProperties);
    }
};

// Reads (write false) or edits (write true) a value inside an object: use gets the value's
// address; an edit is written back when use returns.
using MirrorValueAccess = std::function<void(void* object, bool write, const std::function<void(void*)>& use)>;

// A component of a mirrored composite value: the value adapter's own member property
// (addressing the component inside the value) behind the parent's access.
class MirrorComponent : public Ogre::Property
{
public:
    MirrorComponent(Ogre::Property* inner, bool ownsInner, MirrorValueAccess parent, const Ogre::TOgreName& name,
                    const std::string& description, std::uint32_t flags, Ogre::IPropertyNotifier* notifier);
    ~MirrorComponent() override;

    void fromString(const std::string& text, void* field) override;
    std::string toString(const void* field) const override;
    void copyValue(const void* source, void* target) const override;
    std::int32_t getType() const override { return mInner->getType(); }
    std::size_t getSize() const override { return mInner->getSize(); }
    void* createValue() const override { return mInner->createValue(); }
    void destroyValue(void* value) const override { mInner->destroyValue(value); }
    void setValue(void* field, const void* value) const override;
    void getValue(const void* field, void* value) const override;
    void save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const override;
    void load(void* field, Ogre::Ext::StreamSerialiser& serialiser) const override;

    // Wraps the members of a value property as components reached through access; the
    // members stay owned by their property unless takeOwnership.
    static void wrapMembers(Ogre::Property& owner, Ogre::Property::PropertyList members, bool takeOwnership,
                            const MirrorValueAccess& access, std::uint32_t flags, Ogre::IPropertyNotifier* notifier);

private:
    void access(const void* field, bool write, const std::function<void(void*)>& use) const;

    Ogre::Property* mInner;
    bool mOwnsInner;
    MirrorValueAccess mParent;
};

// A mirror of kind Adapter over an accessor of T (owned).
template <class Adapter, class T>
class GuiMirror : public Adapter
{
public:
    using Field = typename Adapter::ValueType;

    GuiMirror(Ogre::PropertyValue<T>* value, std::uint32_t flags, const Ogre::TOgreName& name,
              const std::string& description)
        : Adapter(0, sizeof(Field), flags, name, description, Ogre::TOgreName(), nullptr), mValue(value)
    {
        Ogre::Property::PropertyList members;
        members.swap(MirrorAccess::subProperties(*this));
        if (!members.empty()) {
            MirrorComponent::wrapMembers(
                *this, std::move(members), true,
                [this](void* object, bool write, const std::function<void(void*)>& use) {
                    access(object, write, use);
                },
                this->getFlags(), notifierOf(this));
        }
    }
    ~GuiMirror() override = default;

    Ogre::PropertyValue<T>& getAccessor() const { return *mValue; }

    void fromString(const std::string& text, void* field) override
    {
        access(field, true, [&](void* value) { Adapter::fromString(text, value); });
    }
    std::string toString(const void* field) const override
    {
        std::string text;
        access(const_cast<void*>(field), false, [&](void* value) { text = Adapter::toString(value); });
        return text;
    }
    void copyValue(const void* source, void* target) const override
    {
        mValue->set(this, target, mValue->get(this, const_cast<void*>(source)));
    }
    void setValue(void* field, const void* value) const override
    {
        access(field, true, [&](void* own) { Adapter::setValue(own, value); });
    }
    void getValue(const void* field, void* value) const override
    {
        access(const_cast<void*>(field), false, [&](void* own) { Adapter::getValue(own, value); });
    }
    void save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const override
    {
        access(const_cast<void*>(field), false, [&](void* own) { Adapter::save(own, serialiser); });
    }
    void load(void* field, Ogre::Ext::StreamSerialiser& serialiser) const override
    {
        access(field, true, [&](void* own) { Adapter::load(own, serialiser); });
    }

private:
    template <class A>
    static Ogre::IPropertyNotifier* notifierOf(A* self)
    {
        if constexpr (std::is_convertible<A*, Ogre::IPropertyNotifier*>::value)
            return self;
        else
            return nullptr;
    }

    void access(void* object, bool write, const std::function<void(void*)>& use) const
    {
        Field value = static_cast<Field>(mValue->get(this, object));
        use(&value);
        if (write)
            mValue->set(this, object, static_cast<T>(value));
    }

    std::unique_ptr<Ogre::PropertyValue<T>> mValue;
};

// An accessor over a getter and a setter of the window class W; the object is the
// window's proxy. A window of another class reads T() and ignores writes.
template <class W, class T>
class WindowValue : public Ogre::PropertyValue<T>
{
public:
    using Get = std::function<T(const W&)>;
    using Set = std::function<void(W&, T)>;

    WindowValue(Get get, Set set) : mGet(std::move(get)), mSet(std::move(set)) {}
    T get(const Ogre::Property*, void* object) const override
    {
        const W* window = dynamic_cast<const W*>(WindowProxy::windowAt(object));
        return window ? mGet(*window) : T();
    }
    void set(const Ogre::Property*, void* object, T value) override
    {
        if (W* window = dynamic_cast<W*>(WindowProxy::windowAt(object)))
            mSet(*window, value);
    }

private:
    Get mGet;
    Set mSet;
};
}  // namespace CEGUI
