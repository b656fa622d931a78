#pragma once
#include <atomic>
#include <cassert>
#include <cstdint>

namespace Platform
{
// A lock-free LIFO of caller-owned nodes (the stand-in for interlocked singly
// linked lists). The head packs a 48-bit node address with a 16-bit tag that
// changes on every update, so a node popped and pushed back between another
// thread's read and its compare-exchange does not corrupt the list.
// Nodes must stay mapped while the stack can reach them: a popping thread may
// still read the link of a node that another thread has just taken.
class LockFreeStack
{
public:
    struct Node
    {
        Node* next;
    };

    LockFreeStack() = default;
    LockFreeStack(const LockFreeStack&) = delete;
    LockFreeStack& operator=(const LockFreeStack&) = delete;

    void push(Node* node)
    {
        const std::uint64_t address = reinterpret_cast<std::uintptr_t>(node);
        assert((address & ~AddressMask) == 0);
        std::uint64_t old = m_head.load(std::memory_order_relaxed);
        for (;;)
        {
            __atomic_store_n(&node->next, toNode(old), __ATOMIC_RELAXED);
            const std::uint64_t next = address | nextTag(old);
            if (m_head.compare_exchange_weak(old, next, std::memory_order_release, std::memory_order_relaxed))
                return;
        }
    }

    Node* pop()
    {
        std::uint64_t old = m_head.load(std::memory_order_acquire);
        for (;;)
        {
            Node* top = toNode(old);
            if (!top)
                return nullptr;
            Node* below = __atomic_load_n(&top->next, __ATOMIC_RELAXED);
            const std::uint64_t next = reinterpret_cast<std::uintptr_t>(below) | nextTag(old);
            if (m_head.compare_exchange_weak(old, next, std::memory_order_acquire, std::memory_order_acquire))
                return top;
        }
    }

    // Empties the stack and hands back its former chain, top first.
    Node* flush()
    {
        std::uint64_t old = m_head.load(std::memory_order_relaxed);
        while (!m_head.compare_exchange_weak(old, nextTag(old), std::memory_order_acquire,
                                             std::memory_order_relaxed))
        {
        }
        return toNode(old);
    }

    bool empty() const { return toNode(m_head.load(std::memory_order_acquire)) == nullptr; }

private:
    static constexpr std::uint64_t AddressMask = (std::uint64_t(1) << 48) - 1;
    static constexpr std::uint64_t TagStep = std::uint64_t(1) << 48;

    static Node* toNode(std::uint64_t head) { return reinterpret_cast<Node*>(head & AddressMask); }
    static std::uint64_t nextTag(std::uint64_t head) { return (head & ~AddressMask) + TagStep; }

    std::atomic<std::uint64_t> m_head{0};
};
} // namespace Platform
