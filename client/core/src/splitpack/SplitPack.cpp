#include "client/core/splitpack/SplitPack.h"

#include "platform/time/Clock.h"
#include "tessel/log/LogMacros.h"

#include <algorithm>
#include <cstring>
#include <new>

SplitPack::SplitPack(TickSource tick) : m_tick(tick ? std::move(tick) : TickSource(&Platform::Clock::tickMs)) {}

int SplitPack::setMessageId(std::int32_t id)
{
    m_messageId = id;
    return 1;
}

bool SplitPack::split(const void* data, std::uint32_t total, SplitPieces& pieces)
{
    pieces.clear();
    const std::uint32_t count = total / PieceDataSize + 1;
    // The piece count is a 16-bit field.
    if (count > 0xFFFF || (total > 0 && !data))
    {
        FCL_LOG_E("[SplitPack::split]message of %u bytes cannot be split", total);
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    try
    {
        pieces.resize(count);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            auto piece = std::make_unique<ST_MSG_SplitPack>();
            std::memset(piece.get(), 0, sizeof(ST_MSG_SplitPack));
            piece->messageId = static_cast<std::uint16_t>(m_messageId);
            piece->serial = m_nextSerial;
            piece->index = static_cast<std::uint16_t>(i);
            piece->count = static_cast<std::uint16_t>(count);
            piece->total = total;
            const std::uint32_t n = std::min(PieceDataSize, total - i * PieceDataSize);
            if (n > 0)
                std::memcpy(piece->data, bytes + i * PieceDataSize, n);
            pieces[i] = std::move(piece);
        }
    }
    catch (const std::bad_alloc&)
    {
        pieces.clear();
        return false;
    }
    ++m_nextSerial;
    return true;
}

void SplitPack::erase(std::uint64_t serial, std::uint16_t messageId)
{
    auto s = m_assemblies.find(serial);
    if (s == m_assemblies.end())
        return;
    s->second.erase(messageId);
    if (s->second.empty())
        m_assemblies.erase(s);
}

void SplitPack::dropStale(std::uint64_t now)
{
    for (auto s = m_assemblies.begin(); s != m_assemblies.end();)
    {
        for (auto a = s->second.begin(); a != s->second.end();)
        {
            if (now - a->second.lastTick > MaxAssemblyAgeMs)
            {
                FCL_LOG_E("[SplitPack::addPiece]split message %llu/%u dropped unfinished (%u of %u pieces)",
                          static_cast<unsigned long long>(s->first), a->first, a->second.received, a->second.count);
                a = s->second.erase(a);
            }
            else
                ++a;
        }
        s = s->second.empty() ? m_assemblies.erase(s) : std::next(s);
    }
}

void SplitPack::dropOldest()
{
    std::uint64_t serial = 0;
    std::uint16_t id = 0;
    const Assembly* oldest = nullptr;
    for (auto& s : m_assemblies)
        for (auto& a : s.second)
            if (!oldest || a.second.lastTick < oldest->lastTick)
            {
                oldest = &a.second;
                serial = s.first;
                id = a.first;
            }
    if (!oldest)
        return;
    FCL_LOG_E("[SplitPack::addPiece]too many split messages, %llu/%u dropped", static_cast<unsigned long long>(serial),
              id);
    erase(serial, id);
}

std::size_t SplitPack::getAssemblyCount() const
{
    std::size_t n = 0;
    for (auto& s : m_assemblies)
        n += s.second.size();
    return n;
}

std::uint32_t SplitPack::addPiece(const void* data, std::uint32_t length)
{
    if (length != PieceSize || !data)
    {
        FCL_LOG_E("数据长度不正确，需求长度=%d，实际长度=%d.\n", static_cast<int>(PieceSize), static_cast<int>(length));
        return 0;
    }
    ST_MSG_SplitPack piece;
    std::memcpy(&piece, data, sizeof piece);
    // Packed fields are copied out before use: references to them would be misaligned.
    const std::uint64_t serial = piece.serial;
    const std::uint16_t messageId = piece.messageId;
    const std::uint16_t index = piece.index;
    const std::uint16_t count = piece.count;
    const std::uint32_t total = piece.total;
    if (count != total / PieceDataSize + 1 || index >= count)
    {
        FCL_LOG_E("[SplitPack::addPiece]piece %u of %u does not fit a message of %u bytes", index, count, total);
        return 0;
    }

    const std::uint64_t now = m_tick();
    dropStale(now);
    auto bySerial = m_assemblies.find(serial);
    std::map<std::uint16_t, Assembly>::iterator found;
    if (bySerial == m_assemblies.end() || (found = bySerial->second.find(messageId)) == bySerial->second.end())
    {
        if (getAssemblyCount() >= MaxAssemblies)
            dropOldest();
        auto& map = m_assemblies[serial];
        Assembly fresh;
        fresh.total = total;
        fresh.count = count;
        found = map.emplace(messageId, std::move(fresh)).first;
    }
    Assembly& a = found->second;
    if (a.total != total || a.count != count)
    {
        FCL_LOG_E("[SplitPack::addPiece]piece of %u bytes/%u pieces does not match its message of %u bytes/%u pieces",
                  total, count, a.total, a.count);
        return 0;
    }
    if (a.pieces.count(index))
    {
        FCL_LOG_E("[SplitPack::addPiece]piece %u of split message %llu repeated", index,
                  static_cast<unsigned long long>(serial));
        return 0;
    }
    const std::uint32_t offset = index * PieceDataSize;
    const std::uint32_t n = std::min(PieceDataSize, total - offset);
    try
    {
        a.pieces.emplace(index, std::vector<std::uint8_t>(piece.data, piece.data + n));
    }
    catch (const std::bad_alloc&)
    {
        return 0;
    }
    a.lastTick = now;
    if (++a.received != a.count)
        return 0;
    m_completedSerial = serial;
    return a.total;
}

std::uint32_t SplitPack::readOut(void* dst, std::uint32_t dstSize)
{
    if (!dst)
        return 0;
    auto s = m_assemblies.find(m_completedSerial);
    if (s == m_assemblies.end())
        return 0;
    const auto id = static_cast<std::uint16_t>(m_messageId);
    auto a = s->second.find(id);
    if (a == s->second.end() || a->second.received != a->second.count)
        return 0;
    const std::uint32_t total = a->second.total;
    if (dstSize < total)
        return 0;
    auto* out = static_cast<std::uint8_t*>(dst);
    for (auto& p : a->second.pieces)
        if (!p.second.empty())
            std::memcpy(out + p.first * PieceDataSize, p.second.data(), p.second.size());
    erase(m_completedSerial, id);
    m_completedSerial = 0;
    return total;
}
