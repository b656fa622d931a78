#pragma once
#include <cstdint>
#include <vector>

namespace Tessel
{
// Typed values by integer key (below 2048). A slot takes the type of the first
// value stored in it and refuses values of another type; 64-bit integers, texts
// and byte blocks live in heap blocks the set owns. Getters never fail.
class CPropertySet
{
public:
    enum DataType : std::uint32_t
    {
        dtNull = 0,
        dtInt = 1,
        dtFloat = 3,
        dtPointer = 128,
        dtInt64 = 132,
        dtString = 133,
        dtCustom = 134,
    };
    // Bit set in the types whose value is an owned heap block.
    static constexpr std::uint32_t OwnedBlock = 0x80;
    static constexpr unsigned MaxKey = 2048;
    // Longest text (its NUL included) or byte block a slot stores.
    static constexpr unsigned MaxValueLength = 65500;

    CPropertySet() = default;
    ~CPropertySet();
    CPropertySet(const CPropertySet&) = delete;
    CPropertySet& operator=(const CPropertySet&) = delete;
    CPropertySet(CPropertySet&& o) noexcept;
    CPropertySet& operator=(CPropertySet&& o) noexcept;

    void setInt(unsigned key, int value);
    void setFloat(unsigned key, float value);
    void setInt64(unsigned key, std::int64_t value);
    void setString(unsigned key, const char* value);
    void setCustom(unsigned key, const void* bytes, unsigned length);

    int getInt(unsigned key, int def) const;
    float getFloat(unsigned key, float def) const;
    std::int64_t getInt64(unsigned key, std::int64_t def) const;
    // Points into the slot's block: valid until the slot is set again or the set is cleared.
    const char* getString(unsigned key, const char* def) const;
    unsigned getCustom(unsigned key, void* buffer, unsigned bufferSize) const;

    void clear();

    std::size_t size() const { return m_slots.size(); }
    std::uint32_t typeOf(unsigned key) const { return key < m_slots.size() ? m_slots[key].type : dtNull; }
    static const char* typeName(std::uint32_t type);

private:
    // A text or byte value: the block's size in bytes (header included), the
    // bytes stored, then the bytes.
    struct ValueBlock
    {
        std::uint16_t capacity;
        std::uint16_t length;
        unsigned char bytes[1];
    };
    struct Slot
    {
        union
        {
            std::int32_t i;
            float f;
            void* p;
        } data;
        std::uint32_t type;
    };

    Slot* slotFor(unsigned key, std::uint32_t type, const char* op, const char* typeLabel);
    void storeBlock(Slot& slot, const void* bytes, unsigned length);
    const Slot* slotOf(unsigned key, std::uint32_t type) const;

    std::vector<Slot> m_slots;
};
} // namespace Tessel
