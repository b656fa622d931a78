#pragma once
#include "client/core/splitpack/iSplitPack.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// Split messages: pieces of 4018 bytes, joined per serial number and message id.
// Pieces may come in any order. A piece that does not fit its assembly (index,
// count or total) or repeats one already there is refused; unfinished
// assemblies are limited in number and dropped when too old.
class SplitPack : public iSplitPack
{
public:
    static constexpr std::uint32_t PieceSize = sizeof(ST_MSG_SplitPack);
    static constexpr std::uint32_t PieceDataSize = 4000;
    static constexpr std::size_t MaxAssemblies = 32;
    static constexpr std::uint64_t MaxAssemblyAgeMs = 60000;

    using TickSource = std::function<std::uint64_t()>;

    // tick: milliseconds for the age of assemblies (the system's tick count by default).
    explicit SplitPack(TickSource tick = TickSource());

    int setMessageId(std::int32_t id) override;
    bool split(const void* data, std::uint32_t total, SplitPieces& pieces) override;
    std::uint32_t addPiece(const void* piece, std::uint32_t length) override;
    std::uint32_t readOut(void* dst, std::uint32_t dstSize) override;

    std::size_t getAssemblyCount() const;

private:
    struct Assembly
    {
        std::uint32_t total = 0;
        std::uint16_t count = 0;
        std::uint16_t received = 0;
        std::map<std::uint16_t, std::vector<std::uint8_t>> pieces;
        std::uint64_t lastTick = 0;
    };

    void dropStale(std::uint64_t now);
    void dropOldest();
    void erase(std::uint64_t serial, std::uint16_t messageId);

    TickSource m_tick;
    std::uint64_t m_nextSerial = 1;
    std::map<std::uint64_t, std::map<std::uint16_t, Assembly>> m_assemblies;
    std::int32_t m_messageId = 0;
    std::uint64_t m_completedSerial = 0;
};
