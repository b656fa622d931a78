#include "engine/animation/values/AnyValueSet.h"

#include "engine/core/propcontainer/MapOperator.h"
#include "engine/core/propcontainer/MapProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include "engine/animation/values/AnyValueChangeListener.h"

#include <OgreException.h>

#include <cstring>

namespace Ogre
{
namespace
{
float wordToReal(std::int32_t word)
{
    float value;
    std::memcpy(&value, &word, sizeof(value));
    return value;
}

std::int32_t realToWord(float value)
{
    std::int32_t word;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}
} // namespace

std::int32_t AnyValueSet::Value::getIntValue() const
{
    if (mType != TYPE_INT)
        OGRE_EXCEPT(Exception::ERR_RT_ASSERTION_FAILED, "获取整形值类型错误", "AnyValueSet::Value::getIntValue");
    return mWord;
}

float AnyValueSet::Value::getRealValue() const
{
    if (mType != TYPE_REAL)
        OGRE_EXCEPT(Exception::ERR_RT_ASSERTION_FAILED, "获取浮点值类型错误", "AnyValueSet::Value::getRealValue");
    return wordToReal(mWord);
}

void AnyValueSet::Value::setIntValue(std::int32_t value)
{
    if (mType == TYPE_NONE)
        mType = TYPE_INT;
    if (mType != TYPE_INT)
        OGRE_EXCEPT(Exception::ERR_RT_ASSERTION_FAILED, "设置整型值类型错误", "AnyValueSet::Value::setIntValue");
    mWord = value;
}

void AnyValueSet::Value::setRealValue(float value)
{
    if (mType == TYPE_NONE)
        mType = TYPE_REAL;
    if (mType != TYPE_REAL)
        OGRE_EXCEPT(Exception::ERR_RT_ASSERTION_FAILED, "设置浮点值类型错误", "AnyValueSet::Value::setRealValue");
    mWord = realToWord(value);
}

void AnyValueSet::setInt(const TOgreName& name, std::int32_t value)
{
    auto it = mEntries.find(name);
    if (it == mEntries.end())
    {
        mEntries[name].value.setRawWord(value, Value::TYPE_INT);
        return;
    }
    Value& stored = it->second.value;
    // A mistyped write is refused before anyone hears of it.
    if (stored.getType() == Value::TYPE_REAL)
        stored.setIntValue(value);
    const ListenerSet listeners = it->second.listeners; // a listener may leave meanwhile
    for (AnyValueChangeListener* listener : listeners)
        listener->onIntValueChanged(value);
    stored.setIntValue(value);
}

void AnyValueSet::setReal(const TOgreName& name, float value)
{
    auto it = mEntries.find(name);
    if (it == mEntries.end())
    {
        mEntries[name].value.setRawWord(realToWord(value), Value::TYPE_REAL);
        return;
    }
    Value& stored = it->second.value;
    if (stored.getType() == Value::TYPE_INT)
        stored.setRealValue(value);
    const ListenerSet listeners = it->second.listeners;
    for (AnyValueChangeListener* listener : listeners)
        listener->onRealValueChanged(value);
    stored.setRealValue(value);
}

std::int32_t AnyValueSet::getInt(const TOgreName& name)
{
    return mEntries[name].value.getIntValue();
}

float AnyValueSet::getReal(const TOgreName& name)
{
    return mEntries[name].value.getRealValue();
}

bool AnyValueSet::tryGetInt(const TOgreName& name, std::int32_t& out) const
{
    auto it = mEntries.find(name);
    if (it == mEntries.end() || it->second.value.getType() != Value::TYPE_INT)
        return false;
    out = it->second.value.getRawWord();
    return true;
}

bool AnyValueSet::tryGetReal(const TOgreName& name, float& out) const
{
    auto it = mEntries.find(name);
    if (it == mEntries.end() || it->second.value.getType() != Value::TYPE_REAL)
        return false;
    out = wordToReal(it->second.value.getRawWord());
    return true;
}

void AnyValueSet::addListener(const TOgreName& name, AnyValueChangeListener* listener)
{
    if (listener)
        mEntries[name].listeners.insert(listener);
}

void AnyValueSet::removeListener(const TOgreName& name, AnyValueChangeListener* listener)
{
    auto it = mEntries.find(name);
    if (it != mEntries.end())
        it->second.listeners.erase(listener);
}

void AnyValueSet::removeValue(const TOgreName& name)
{
    mEntries.erase(name);
}

void AnyValueSet::resynchronise()
{
    for (auto& item : mEntries)
    {
        const Value& value = item.second.value;
        const ListenerSet listeners = item.second.listeners;
        for (AnyValueChangeListener* listener : listeners)
        {
            if (value.getType() == Value::TYPE_INT && value.getRawWord() != listener->getCurrentIntValue())
                listener->onIntValueChanged(value.getRawWord());
            else if (value.getType() == Value::TYPE_REAL &&
                     wordToReal(value.getRawWord()) != listener->getCurrentRealValue())
                listener->onRealValueChanged(wordToReal(value.getRawWord()));
        }
    }
}

namespace
{
// Listeners are registrations with the set, not part of its values: a parse or a copy
// through "Values" keeps the entries that are listened to and writes their values.
struct ValueEntryOperator : MapOperator<AnyValueSet::EntryMap>
{
    using Map = AnyValueSet::EntryMap;
    static void clear(Map& entries)
    {
        for (auto it = entries.begin(); it != entries.end();)
            it = it->second.listeners.empty() ? entries.erase(it) : std::next(it);
    }
    static bool insert(Map& entries, const TOgreName& key, const AnyValueSet::Entry& entry)
    {
        auto it = entries.find(key);
        if (it == entries.end())
            return entries.emplace(key, entry).second;
        it->second.value = entry.value;
        return true;
    }
};
} // namespace

void AnyValueSet::registerProperties()
{
    Ext::RenderPropertySetBuilder<AnyValueSet> b("AnyValueSet", "OgreObject");
    // The element is the value word at each entry's start; entries made here are integers.
    b.add(new MapProperty<EntryMap, ValueEntryOperator>(new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
                                    new IntProperty(0, sizeof(std::int32_t), 0, TOgreName(), "", TOgreName()),
                                    NodePropertySetBuilder::offsetOf(&AnyValueSet::mEntries), sizeof(EntryMap), 0,
                                    TOgreName("Values"), "Values", TOgreName("AnyValueSet"),
                                    PropertyNotifier<AnyValueSet>::create(&AnyValueSet::resynchronise)));
    b.registerSet();
}
} // namespace Ogre
