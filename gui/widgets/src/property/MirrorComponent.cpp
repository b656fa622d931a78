#include "gui/widgets/property/GuiMirror.h"

namespace CEGUI {
MirrorComponent::MirrorComponent(Ogre::Property* inner, bool ownsInner, MirrorValueAccess parent,
                                 const Ogre::TOgreName& name, const std::string& description, std::uint32_t flags,
                                 Ogre::IPropertyNotifier* notifier)
    : Ogre::Property(0, inner->getSize(), flags, name, description, Ogre::TOgreName(), notifier)
    , mInner(inner)
    , mOwnsInner(ownsInner)
    , mParent(std::move(parent))
{
    Ogre::Property::PropertyList members = inner->getSubProperties();
    if (!members.empty()) {
        const std::int32_t offset = inner->getOwnOffset();
        const MirrorValueAccess self = mParent;
        wrapMembers(*this, members, false,
                    [self, offset](void* object, bool write, const std::function<void(void*)>& use) {
                        self(object, write, [&](void* value) { use(static_cast<char*>(value) + offset); });
                    },
                    flags, notifier);
    }
}

MirrorComponent::~MirrorComponent()
{
    if (mOwnsInner) {
        // Its notifier is the mirror it was built for, which is not the member's to free.
        MirrorAccess::clearNotifier(*mInner);
        delete mInner;
    }
}

void MirrorComponent::wrapMembers(Ogre::Property& owner, Ogre::Property::PropertyList members, bool takeOwnership,
                                  const MirrorValueAccess& access, std::uint32_t flags,
                                  Ogre::IPropertyNotifier* notifier)
{
    for (Ogre::Property* member : members) {
        // A window-bound unified dimension names its parts as the window does.
        std::string name = member->getName().toString();
        if (name == "scale")
            name = "Scale";
        else if (name == "offset")
            name = "Offset";
        auto* component = new MirrorComponent(member, takeOwnership, access, Ogre::TOgreName(name),
                                               member->getDescription(), flags, notifier);
        MirrorAccess::subProperties(owner).push_back(component);
        component->setParent(&owner);
    }
}

void MirrorComponent::access(const void* field, bool write, const std::function<void(void*)>& use) const
{
    mParent(const_cast<void*>(field), write,
            [&](void* value) { use(static_cast<char*>(value) + mInner->getOwnOffset()); });
}

void MirrorComponent::fromString(const std::string& text, void* field)
{
    access(field, true, [&](void* value) { mInner->fromString(text, value); });
}

std::string MirrorComponent::toString(const void* field) const
{
    std::string text;
    access(field, false, [&](void* value) { text = mInner->toString(value); });
    return text;
}

void MirrorComponent::copyValue(const void* source, void* target) const
{
    void* value = createValue();
    getValue(source, value);
    setValue(target, value);
    destroyValue(value);
}

void MirrorComponent::setValue(void* field, const void* value) const
{
    access(field, true, [&](void* own) { mInner->setValue(own, value); });
}

void MirrorComponent::getValue(const void* field, void* value) const
{
    access(field, false, [&](void* own) { mInner->getValue(own, value); });
}

void MirrorComponent::save(const void* field, Ogre::Ext::StreamSerialiser& serialiser) const
{
    access(field, false, [&](void* own) { mInner->save(own, serialiser); });
}

void MirrorComponent::load(void* field, Ogre::Ext::StreamSerialiser& serialiser) const
{
    access(field, true, [&](void* own) { mInner->load(own, serialiser); });
}
}  // namespace CEGUI
