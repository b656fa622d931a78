#include "client/scene/CDataArchive.h"

#include <cstring>

void CDataArchive::attach(void* base, std::uint32_t size)
{
    if (!base || size == 0)
        return;
    m_position = 0;
    m_base = static_cast<char*>(base);
    m_capacity = size;
}

void CDataArchive::detach()
{
    m_position = 0;
    m_base = nullptr;
    m_capacity = 0;
}

bool CDataArchive::write(const void* source, std::uint32_t length)
{
    if (!source || length == 0 || !m_base || std::uint64_t(m_position) + length > m_capacity)
        return false;
    std::memcpy(m_base + m_position, source, length);
    m_position += length;
    return true;
}

bool CDataArchive::read(void* destination, std::uint32_t length)
{
    if (!destination || length == 0 || !m_base || std::uint64_t(m_position) + length > m_capacity)
        return false;
    std::memcpy(destination, m_base + m_position, length);
    m_position += length;
    return true;
}

void* CDataArchive::current()
{
    return m_base ? m_base + m_position : nullptr;
}

std::uint32_t CDataArchive::skip(std::uint32_t count)
{
    if (std::uint64_t(m_position) + count > m_capacity)
        return 0;
    const std::uint32_t old = m_position;
    m_position += count;
    return old;
}

std::uint32_t CDataArchive::seek(std::uint32_t position)
{
    if (position > m_capacity)
        return 0;
    const std::uint32_t old = m_position;
    m_position = position;
    return old;
}
