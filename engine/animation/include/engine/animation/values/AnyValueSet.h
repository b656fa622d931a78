#pragma once
#include "engine/core/object/OgreObject.h"

#include <cstdint>
#include <map>
#include <set>

namespace Ogre
{
class AnyValueChangeListener;

// The named integer and float values that steer one bound animation tree. Listeners of a
// value hear each change before it is stored, so a listener reading the set meanwhile
// still sees the old value.
class AnyValueSet : public OgreObject
{
    OGRE_DECLARE_CLASS(AnyValueSet)
public:
    class Value
    {
    public:
        enum Type : std::int32_t
        {
            TYPE_INT = 0,
            TYPE_REAL = 1,
            TYPE_NONE = 2,
        };

        // The wrong type raises RuntimeAssertionException and keeps the value.
        std::int32_t getIntValue() const;
        float getRealValue() const;
        void setIntValue(std::int32_t value);
        void setRealValue(float value);

        Type getType() const { return mType; }
        std::int32_t getRawWord() const { return mWord; }
        void setRawWord(std::int32_t word, Type type)
        {
            mWord = word;
            mType = type;
        }

    private:
        std::int32_t mWord = 0;
        Type mType = TYPE_INT;
    };

    using ListenerSet = std::set<AnyValueChangeListener*>;
    // Listeners belong to the set they registered with: a copied entry (a copy of the
    // set through its "Values" property) takes the value and keeps its own listeners.
    struct Entry
    {
        Entry() = default;
        Entry(const Entry& other) : value(other.value) {}
        Entry& operator=(const Entry& other)
        {
            value = other.value;
            return *this;
        }

        Value value; // first: the reflected value word sits at the entry's start
        ListenerSet listeners;
    };
    using EntryMap = std::map<TOgreName, Entry>;

    explicit AnyValueSet(const TOgreName& name = TOgreName()) : OgreObject(name) {}

    void setInt(const TOgreName& name, std::int32_t value);
    void setReal(const TOgreName& name, float value);
    // A missing entry is created as the integer 0 first.
    std::int32_t getInt(const TOgreName& name);
    float getReal(const TOgreName& name);
    // False, and nothing created, when the entry is missing or of the other type.
    bool tryGetInt(const TOgreName& name, std::int32_t& out) const;
    bool tryGetReal(const TOgreName& name, float& out) const;
    void addListener(const TOgreName& name, AnyValueChangeListener* listener);
    void removeListener(const TOgreName& name, AnyValueChangeListener* listener);
    void removeValue(const TOgreName& name);
    void clear() { mEntries.clear(); }

    // Tells every listener whose last seen value differs from its entry.
    void resynchronise();
    const EntryMap& getEntries() const { return mEntries; }

    static void registerProperties();

private:
    EntryMap mEntries;
};
} // namespace Ogre
