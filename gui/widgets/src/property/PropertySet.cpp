#include "gui/widgets/property/PropertySet.h"

#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "gui/widgets/property/GuiMirror.h"
#include "gui/widgets/property/PropertySystem.h"

#include <CEGUI/CEGUI.h>

namespace CEGUI {
namespace Ext {
PropertySet::PropertySet(const String& path)
    : d_name(path), d_engineSet(new Ogre::PropertySet(Ogre::TOgreName(std::string(path.c_str()))))
{
    if (Ogre::PropertySystem* engine = Ogre::PropertySystem::getSingletonPtr()) {
        engine->registerPropertySet(d_engineSet);
        d_registered = true;
    }
}

PropertySet::~PropertySet()
{
    // The mirrors belong to the registry, never to a class.
    d_engineSet->clear();
    Ogre::PropertySystem* engine = Ogre::PropertySystem::getSingletonPtr();
    if (d_registered && engine && engine->getPropertySet(d_engineSet->getClassName()) == d_engineSet)
        engine->unregisterPropertySet(d_engineSet->getClassName());
    else
        delete d_engineSet;
}

void PropertySet::addProperty(Property* property, bool own)
{
    if (!property)
        CEGUI_THROW(NullObjectException("The given Property object pointer is invalid."));
    if (!d_properties.emplace(property->getName(), property).second)
        CEGUI_THROW(AlreadyExistsException("A Property named '" + property->getName() +
                                           "' already exists in the PropertySet."));
    PropertySystem* system = PropertySystem::getSingletonPtr();
    Ogre::Property* mirror = system ? system->getMirror(property) : nullptr;
    if (!mirror)
        return;
    if (own)
        MirrorAccess::setClassName(*mirror, d_engineSet->getClassName());
    // The sign that an engine property mirrors a GUI property.
    MirrorAccess::addFlags(*mirror, 0x40000);
    d_engineSet->addProperty(mirror);
}

void PropertySet::removeProperty(const String& name) { d_properties.erase(name); }

Property* PropertySet::findProperty(const String& name) const
{
    auto it = d_properties.find(name);
    return it == d_properties.end() ? nullptr : it->second;
}

const String& PropertySet::getPropertyHelp(const String& name) const
{
    Property* property = findProperty(name);
    if (!property)
        CEGUI_THROW(UnknownObjectException("There is no Property named '" + name + "' available in the set."));
    return property->getHelp();
}
}  // namespace Ext
}  // namespace CEGUI
