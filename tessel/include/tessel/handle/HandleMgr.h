#pragma once
#include "tessel/log/LogMacros.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace Tessel
{
// A table of DATA slots addressed by 32-bit handles: bits 0-19 the slot index,
// bits 20-31 a generation ("magic", 1..0xFFF) so a handle kept after its slot
// was released no longer resolves. Magic 0 never resolves. The free list is
// kept beside the slots, so a freshly acquired slot reads as DATA{}.
template <class DATA, class HANDLE = std::uint32_t> class HandleMgr
{
public:
    static constexpr std::uint32_t MaxCapacity = 0x100000;
    static constexpr std::uint32_t GrowStep = 0x2000;
    static constexpr std::uint32_t None = 0x100000;
    static constexpr std::uint32_t IndexMask = 0xFFFFF;
    static constexpr std::uint32_t MagicMask = 0xFFF;
    static constexpr std::uint32_t MagicShift = 20;

    HandleMgr() = default;
    explicit HandleMgr(std::uint32_t capacity) { increaseCappcity(capacity); }
    HandleMgr(const HandleMgr&) = delete;
    HandleMgr& operator=(const HandleMgr&) = delete;

    static std::uint32_t indexOf(HANDLE handle) { return std::uint32_t(handle) & IndexMask; }
    static std::uint32_t magicOf(HANDLE handle) { return (std::uint32_t(handle) >> MagicShift) & MagicMask; }

    bool increaseCappcity(std::uint32_t newCap)
    {
        if (newCap > MaxCapacity)
        {
            FCL_LOG_E("HandleMgr <DATA, HANDLE> ::increaseCappcity newCap:%u 大于 最大容量:%u\n", newCap,
                      MaxCapacity);
            return false;
        }
        if (newCap <= m_capacity)
        {
            FCL_LOG_E("HandleMgr <DATA, HANDLE> ::increaseCappcity newCap:%u 不大于 currentCapacity:%u\n",
                      newCap, m_capacity);
            return false;
        }
        std::unique_ptr<Slot[]> slots(new (std::nothrow) Slot[newCap]);
        std::unique_ptr<std::uint32_t[]> handles(new (std::nothrow) std::uint32_t[newCap]);
        std::unique_ptr<std::uint8_t[]> used(new (std::nothrow) std::uint8_t[newCap]);
        if (!slots || !handles || !used)
        {
            FCL_LOG_E("HandleMgr <DATA, HANDLE> :: Acquire 分配句柄时,扩充最大容量失败,当前最大容量:%u\n",
                      m_capacity);
            return false;
        }
        for (std::uint32_t i = 0; i < m_capacity; ++i)
            slots[i] = m_slots[i];
        if (m_capacity)
        {
            std::memcpy(handles.get(), m_handles.get(), sizeof(std::uint32_t) * m_capacity);
            std::memcpy(used.get(), m_used.get(), m_capacity);
        }
        for (std::uint32_t i = m_capacity; i < newCap; ++i)
        {
            used[i] = 0;
            handles[i] = 1;
        }
        m_slots = std::move(slots);
        m_handles = std::move(handles);
        m_used = std::move(used);
        const std::uint32_t first = m_capacity;
        m_capacity = newCap;
        for (std::uint32_t i = first; i < newCap; ++i)
            appendFree(i);
        return true;
    }

    // Binds the slot the handle names to that handle; null when refused.
    DATA* AcquireFromIndex(HANDLE* handle)
    {
        if (!handle)
            return nullptr;
        const std::uint32_t index = indexOf(*handle);
        if (index >= m_capacity)
        {
            std::uint32_t newCap = m_capacity + GrowStep;
            while (newCap <= index)
                newCap += GrowStep;
            if (newCap > MaxCapacity)
                newCap = MaxCapacity;
            if (!increaseCappcity(newCap))
                return nullptr;
        }
        if (m_freeHead >= None)
        {
            FCL_LOG_E("HandleMgr <DATA, HANDLE> :: AcquireFromIndex( HANDLE handle ) 没有空闲的句柄\n");
            return nullptr;
        }
        if (m_used[index])
        {
            FCL_LOG_E("HandleMgr <DATA, HANDLE> :: AcquireFromIndex( HANDLE handle ) "
                      "请求分配的句柄,index:%u正在被使用\n",
                      index);
            return nullptr;
        }
        m_used[index] = 1;
        m_handles[index] = std::uint32_t(*handle);
        Slot& slot = m_slots[index];
        if (slot.prev != None)
            m_slots[slot.prev].next = slot.next;
        if (slot.next != None)
            m_slots[slot.next].prev = slot.prev;
        if (m_freeHead == index)
            m_freeHead = slot.next;
        if (m_freeTail == index)
            m_freeTail = slot.prev;
        slot.data = DATA{};
        ++m_usedCount;
        return &slot.data;
    }

    void Release(HANDLE handle)
    {
        const std::uint32_t index = indexOf(handle);
        if (index >= m_capacity)
        {
            FCL_LOG_E("HandleMgr <DATA, HANDLE> :: Release( HANDLE handle ) "
                      "无效句柄不能释放,释放句柄的index:%u不小于当前最大容量:%u\n",
                      index, m_capacity);
            return;
        }
        const std::uint32_t magic = magicOf(handle);
        const std::uint32_t stored = m_handles[index];
        if ((stored & IndexMask) != index || magicOf(stored) != magic || magic == 0 || !m_used[index])
        {
            FCL_LOG_E("HandleMgr <DATA, HANDLE> :: Release( HANDLE handle ) 无效句柄不能释放\n");
            return;
        }
        m_handles[index] = magic == MagicMask ? 1 : magic + 1;
        m_used[index] = 0;
        --m_usedCount;
        appendFree(index);
    }

    // The slot a handle resolves to, or null.
    DATA* get(HANDLE handle)
    {
        if (std::uint32_t(handle) == 0)
            return nullptr;
        const std::uint32_t index = indexOf(handle);
        if (index >= m_capacity || m_handles[index] != std::uint32_t(handle) || magicOf(handle) == 0 ||
            !m_used[index])
            return nullptr;
        return &m_slots[index].data;
    }

    std::uint32_t getCapacity() const { return m_capacity; }
    std::uint32_t getUsedCount() const { return m_usedCount; }
    // The slot's generation word: the bound handle while in use, the next magic while free.
    std::uint32_t handleWord(std::uint32_t index) const { return index < m_capacity ? m_handles[index] : 0; }

private:
    struct Slot
    {
        DATA data{};
        std::uint32_t prev = None;
        std::uint32_t next = None;
    };

    void appendFree(std::uint32_t index)
    {
        Slot& slot = m_slots[index];
        slot.next = None;
        if (m_freeHead >= None)
        {
            slot.prev = None;
            m_freeHead = index;
        }
        else
        {
            slot.prev = m_freeTail;
            m_slots[m_freeTail].next = index;
        }
        m_freeTail = index;
    }

    std::unique_ptr<Slot[]> m_slots;
    std::unique_ptr<std::uint32_t[]> m_handles;
    std::unique_ptr<std::uint8_t[]> m_used;
    std::uint32_t m_capacity = 0;
    std::uint32_t m_freeHead = None;
    std::uint32_t m_freeTail = None;
    std::uint32_t m_usedCount = 0;
};
} // namespace Tessel
