#include "client/scene/CMapArchive.h"

#include "client/scene/SceneLog.h"
#include "tessel/filestream/ResourceInputStream.h"
#include "tessel/memory/PoolNew.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

namespace
{
const char* const kGroup = "World";
}

CMapArchive::~CMapArchive()
{
    freeBuffer();
}

void CMapArchive::freeBuffer()
{
    if (m_buffer)
        Tessel::poolDelete(m_buffer, Tessel::GlobalData::getSharedPool(), true, false);
    m_buffer = nullptr;
    detach();
}

CMapArchive* CMapArchive::allocate(std::uint32_t size)
{
    freeBuffer();
    if (size == 0)
        return nullptr;
    m_buffer = Tessel::poolNew<char>(Tessel::GlobalData::getSharedPool(), "char", __FILE__, __LINE__, size, true);
    if (!m_buffer)
        return nullptr;
    attach(m_buffer, size);
    return this;
}

CMapArchive* CMapArchive::loadFile(const char* path)
{
    freeBuffer();
    if (!path)
        return nullptr;
    std::unique_ptr<Tessel::IResourceInputStream> stream(Tessel::ResourceInputStream::open(path, kGroup));
    if (!stream)
        return nullptr;
    const std::size_t size = stream->size();
    if (size == 0 || size > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    if (!allocate(static_cast<std::uint32_t>(size)))
        return nullptr;
    if (stream->read(m_buffer, size) != size)
    {
        freeBuffer();
        return nullptr;
    }
    return this;
}

bool CMapArchive::writeFile(const char* path)
{
    if (!path || !m_base)
        return false;
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(m_base, 1, m_position, file) == m_position;
    return std::fclose(file) == 0 && written;
}
