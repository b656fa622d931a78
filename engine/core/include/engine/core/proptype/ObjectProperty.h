#pragma once
#include "engine/core/property/Property.h"

namespace Ogre
{
class ClassInfo;
class Stream;

// A pointer to a reflected object that the holder owns. The text form is the held
// object's class name followed by its simple property values; parsing "Class,name"
// creates a new object through the factory registry. Saving writes the object, with
// what it owns, as a nested object-graph stream.
class ObjectProperty : public Property
{
public:
    using ValueType = OgreObject*;

    // requiredClass is kept for code that asks which class the objects should have.
    ObjectProperty(std::int32_t offset, std::size_t size, std::uint32_t flags, const TOgreName& name,
                   const std::string& description, const TOgreName& groupName, IPropertyNotifier* notifier = nullptr,
                   const ClassInfo* requiredClass = nullptr);

    // Destroys the held object (through its factory), then creates one from exactly two
    // comma-separated parts (class name, object name); any other text leaves it empty.
    void fromString(const std::string& text, void* field) override;
    // Empty for no object.
    std::string toString(const void* field) const override;
    std::int32_t getType() const override;
    std::size_t getSize() const override { return sizeof(ValueType); }
    // A null pointer.
    void* createValue() const override;
    // Writes nothing for no object.
    void save(const void* field, Ext::StreamSerialiser& serialiser) const override;
    // Overwrites the pointer with the loaded object (the previous one is not destroyed);
    // leaves it null when nothing was saved.
    void load(void* field, Ext::StreamSerialiser& serialiser) const override;

    virtual OgreObject* getObject(const void* field) const;

    const ClassInfo* getRequiredClass() const { return mRequiredClass; }

    // An object graph holding no object: where a sequence of values must stay in step,
    // an empty field is written this way and loads back as empty.
    static void writeNullObject(Ext::StreamSerialiser& serialiser);

protected:
    // The class name, then "," and the text of every property of code 1 to 9 of the
    // object's class and its bases.
    static std::string objectText(const OgreObject* object);
    // The object and the objects it refers to, as a nested graph.
    static void saveObject(OgreObject* object, Ext::StreamSerialiser& serialiser);
    // True when the serialiser is at the end of the data it may read (nothing saved).
    static bool nothingSaved(Ext::StreamSerialiser& serialiser);
    // Runs loadAll on the stream; the objects it made are destroyed again when it fails.
    // The graph's root (the object saved first, never a shared object that merely
    // loaded before it), or null.
    static OgreObject* loadGraph(Stream& stream);

private:
    const ClassInfo* mRequiredClass;
};
} // namespace Ogre
