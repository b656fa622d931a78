#include "tessel/property/CPropertySet.h"

#include "tessel/log/LogMacros.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace Tessel
{
CPropertySet::~CPropertySet()
{
    clear();
}

CPropertySet::CPropertySet(CPropertySet&& o) noexcept : m_slots(std::move(o.m_slots))
{
    o.m_slots.clear();
}

CPropertySet& CPropertySet::operator=(CPropertySet&& o) noexcept
{
    if (this != &o)
    {
        clear();
        m_slots = std::move(o.m_slots);
        o.m_slots.clear();
    }
    return *this;
}

const char* CPropertySet::typeName(std::uint32_t type)
{
    switch (type)
    {
    case dtNull:
        return "dtNull";
    case dtInt:
        return "dtInt";
    case dtFloat:
        return "dtFloat";
    case dtPointer:
        return "dtPointer";
    case dtInt64:
        return "dtInt64";
    case dtString:
        return "dtString";
    case dtCustom:
        return "dtCustom";
    default:
        return "dtUnknow";
    }
}

// The slot a setter writes, typed; null (logged) for a key too large or a slot
// of another type.
CPropertySet::Slot* CPropertySet::slotFor(unsigned key, std::uint32_t type, const char* op, const char* typeLabel)
{
    if (key >= MaxKey)
    {
        FCL_LOG_E("CPropertySet::%s() key=%lu: too large%s\n", op, static_cast<unsigned long>(key),
                  type == dtInt ? "." : "");
        return nullptr;
    }
    if (key >= m_slots.size())
    {
        Slot empty{};
        empty.type = dtNull;
        m_slots.resize(key + 1, empty);
    }
    Slot& slot = m_slots[key];
    if (slot.type == dtNull)
    {
        slot.type = type;
        slot.data.p = nullptr;
    }
    else if (slot.type != type)
    {
        FCL_LOG_E("CPropertySet::%s() type != %s,key=%d,type=%s\n", op, typeLabel, static_cast<int>(key),
                  typeName(slot.type));
        return nullptr;
    }
    return &slot;
}

void CPropertySet::setInt(unsigned key, int value)
{
    if (Slot* s = slotFor(key, dtInt, "setInt", "dtInt"))
        s->data.i = value;
}

void CPropertySet::setFloat(unsigned key, float value)
{
    if (Slot* s = slotFor(key, dtFloat, "setFloat", "dtFloat"))
        s->data.f = value;
}

void CPropertySet::setInt64(unsigned key, std::int64_t value)
{
    Slot* s = slotFor(key, dtInt64, "setInt64", "dtInt64");
    if (!s)
        return;
    if (!s->data.p)
        s->data.p = std::malloc(sizeof(std::int64_t));
    if (s->data.p)
        std::memcpy(s->data.p, &value, sizeof(value));
}

void CPropertySet::setString(unsigned key, const char* value)
{
    if (key < MaxKey && !value)
    {
        FCL_LOG_E("CPropertySet::setString 传入value为NULL");
        return;
    }
    if (key < MaxKey && std::strlen(value) + 1 > MaxValueLength)
    {
        FCL_LOG_E("CPropertySet::setString() key=%d: value too long(%lu)\n", static_cast<int>(key),
                  static_cast<unsigned long>(std::strlen(value) + 1));
        return;
    }
    if (Slot* s = slotFor(key, dtString, "setString", "dtString"))
        storeBlock(*s, value, static_cast<unsigned>(std::strlen(value) + 1));
}

void CPropertySet::setCustom(unsigned key, const void* bytes, unsigned length)
{
    if (key < MaxKey && (length > MaxValueLength || (!bytes && length > 0)))
    {
        FCL_LOG_E("CPropertySet::setCustom() key=%d: bad value(%u bytes)\n", static_cast<int>(key), length);
        return;
    }
    if (Slot* s = slotFor(key, dtCustom, "setCustom", "dtCustom"))
        storeBlock(*s, bytes, length);
}

// A block is reused while the value fits, so a shorter value never shrinks it.
void CPropertySet::storeBlock(Slot& slot, const void* bytes, unsigned length)
{
    ValueBlock* b = static_cast<ValueBlock*>(slot.data.p);
    if (!b || length > b->capacity - 4u)
    {
        std::free(b);
        slot.data.p = nullptr;
        unsigned capacity = (length + 11) & ~7u;
        b = static_cast<ValueBlock*>(std::malloc(capacity));
        if (!b)
            return;
        b->capacity = static_cast<std::uint16_t>(capacity);
        slot.data.p = b;
    }
    b->length = static_cast<std::uint16_t>(length);
    if (length > 0)
        std::memcpy(b->bytes, bytes, length);
}

// The slot a getter reads: null for a key beyond the end, an empty slot or
// (logged) a slot of another type.
const CPropertySet::Slot* CPropertySet::slotOf(unsigned key, std::uint32_t type) const
{
    if (key >= m_slots.size())
        return nullptr;
    const Slot& slot = m_slots[key];
    if (slot.type == type)
        return &slot;
    if (slot.type != dtNull)
        FCL_LOG_E("CPropertySet key[%d]类型错误(%d,%s)\n", static_cast<int>(key), static_cast<int>(type),
                  typeName(slot.type));
    return nullptr;
}

int CPropertySet::getInt(unsigned key, int def) const
{
    const Slot* s = slotOf(key, dtInt);
    return s ? s->data.i : def;
}

float CPropertySet::getFloat(unsigned key, float def) const
{
    const Slot* s = slotOf(key, dtFloat);
    return s ? s->data.f : def;
}

std::int64_t CPropertySet::getInt64(unsigned key, std::int64_t def) const
{
    const Slot* s = slotOf(key, dtInt64);
    if (!s || !s->data.p)
        return def;
    std::int64_t v;
    std::memcpy(&v, s->data.p, sizeof(v));
    return v;
}

const char* CPropertySet::getString(unsigned key, const char* def) const
{
    const Slot* s = slotOf(key, dtString);
    if (!s || !s->data.p)
        return def;
    return reinterpret_cast<const char*>(static_cast<const ValueBlock*>(s->data.p)->bytes);
}

unsigned CPropertySet::getCustom(unsigned key, void* buffer, unsigned bufferSize) const
{
    if (key >= m_slots.size() || !buffer)
        return 0;
    const Slot* s = slotOf(key, dtCustom);
    if (!s || !s->data.p)
        return 0;
    const ValueBlock* b = static_cast<const ValueBlock*>(s->data.p);
    unsigned n = bufferSize < b->length ? bufferSize : b->length;
    std::memcpy(buffer, b->bytes, n);
    return n;
}

void CPropertySet::clear()
{
    for (Slot& s : m_slots)
        if ((s.type & OwnedBlock) && s.data.p)
            std::free(s.data.p);
    m_slots.clear();
}
} // namespace Tessel
