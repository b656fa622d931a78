#pragma once
// A property class of the GUI: the properties of one chain of classes, named by its class
// path (class names innermost first, joined by ".", "Base" last), with an engine property
// set of the same name holding the properties' mirrors in the order of adding.
#include <CEGUI/String.h>

#include <map>

namespace Ogre {
class PropertySet;
}

namespace CEGUI {
class Property;

namespace Ext {

class PropertySet
{
public:
    // Shorter names first, names of equal length by their code points.
    struct NameOrder
    {
        bool operator()(const String& a, const String& b) const
        {
            return a.length() != b.length() ? a.length() < b.length() : a.compare(b) < 0;
        }
    };
    using PropertyMap = std::map<String, Property*, NameOrder>;

    // Creates the engine set and registers it when the engine's registry exists.
    explicit PropertySet(const String& path);
    // Empties the engine set without deleting the mirrors, then unregisters it.
    ~PropertySet();
    PropertySet(const PropertySet&) = delete;
    PropertySet& operator=(const PropertySet&) = delete;

    // Null: NullObjectException; a name present already: AlreadyExistsException, the class
    // unchanged. The property's mirror joins the engine set; own names this class as the
    // mirror's class.
    void addProperty(Property* property, bool own);
    void removeProperty(const String& name);
    void clearProperties() { d_properties.clear(); }
    bool isPropertyPresent(const String& name) const { return d_properties.count(name) != 0; }
    Property* findProperty(const String& name) const;
    // Unknown names: UnknownObjectException.
    const String& getPropertyHelp(const String& name) const;
    const PropertyMap& getProperties() const { return d_properties; }

    const String& getName() const { return d_name; }
    Ogre::PropertySet* getEngineSet() const { return d_engineSet; }

private:
    PropertyMap d_properties;
    String d_name;
    Ogre::PropertySet* d_engineSet;
    bool d_registered = false;
};
}  // namespace Ext
}  // namespace CEGUI
