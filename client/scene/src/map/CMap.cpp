#include "client/scene/CMap.h"

#include "client/scene/CMapArchive.h"
#include "client/scene/SceneLog.h"
#include "tessel/memory/PoolNew.h"

#include <new>

namespace
{
const std::uint32_t kHeaderSize = sizeof(MapHeader);

std::uint64_t archiveSize(std::uint64_t width, std::uint64_t height)
{
    return kHeaderSize + 4 * width * height;
}
} // namespace

CMap* CMap::create()
{
    return Tessel::poolCreate<CMap>(Tessel::GlobalData::getSharedPool(), "CMap", __FILE__, __LINE__);
}

void CMap::release()
{
    Tessel::poolDestroy(this, Tessel::GlobalData::getSharedPool());
}

void CMap::setName(const char* name)
{
    if (name)
        m_name = name;
}

bool CMap::load(const char* path)
{
    if (!path)
        return false;
    m_name = path;
    CMapArchive archive;
    if (!archive.loadFile(path))
    {
        SCENE_LOG_E("CMap::load [%s] 文件打开失败", path);
        return false;
    }
    MapHeader header;
    if (!archive.read(&header, kHeaderSize))
    {
        SCENE_LOG_E("CMap::load [%s] 文件太短", path);
        return false;
    }
    // Every check before the cells are reserved: the header alone must not size an allocation.
    if (header.width == 0 || header.height == 0 || header.width > MapMaxSide || header.height > MapMaxSide ||
        archive.remaining() != archiveSize(header.width, header.height) - kHeaderSize)
    {
        SCENE_LOG_E("CMap::load [%s] 宽%u 高%u 与文件长度%u不符", path, header.width, header.height,
                    archive.tell() + archive.remaining());
        return false;
    }
    m_header = header;
    m_cellCount = header.width * header.height;
    // The cells are little-endian int32 in file order, as the vector holds them.
    m_cells.resize(m_cellCount);
    archive.read(m_cells.data(), m_cellCount * std::uint32_t(sizeof(std::int32_t)));
    return true;
}

bool CMap::resize(const MapHeader& header)
{
    if (header.width > MapMaxSide || header.height > MapMaxSide)
    {
        SCENE_LOG_E("CMap::resize 宽%u 高%u 超出范围", header.width, header.height);
        return false;
    }
    const std::uint32_t count = header.width * header.height;
    try
    {
        m_cells.assign(count, 0);
    }
    catch (const std::bad_alloc&)
    {
        SCENE_LOG_E("CMap::resize 宽%u 高%u 内存不足", header.width, header.height);
        return false;
    }
    m_cellCount = count;
    m_header = header;
    return true;
}

bool CMap::save()
{
    return saveAs(m_name.c_str());
}

bool CMap::saveAs(const char* path)
{
    if (!path)
        return false;
    const std::uint64_t size = archiveSize(m_header.width, m_header.height);
    if (size > UINT32_MAX || m_cells.empty())
        return false;
    m_header.fileSize = static_cast<std::uint32_t>(size);
    CMapArchive archive;
    if (!archive.allocate(m_header.fileSize))
        return false;
    if (!archive.write(&m_header, kHeaderSize))
        return false;
    if (!archive.write(m_cells.data(), static_cast<std::uint32_t>(m_cells.size() * sizeof(std::int32_t))))
        return false;
    if (archive.tell() != m_header.fileSize)
        return false;
    return archive.writeFile(path);
}

bool CMap::clear()
{
    m_header.width = 0;
    m_header.height = 0;
    m_header.fileSize = 0;
    m_cellCount = 0;
    m_cells.clear();
    return true;
}

std::uint64_t CMap::indexOf(std::uint32_t column, std::uint32_t row) const
{
    if (column >= m_header.width || row >= m_header.height)
        return m_cellCount;
    return std::uint64_t(column) + std::uint64_t(row) * m_header.width;
}

bool CMap::setCell(std::uint32_t index, const std::int32_t* value)
{
    if (!value || index >= m_cellCount)
        return false;
    m_cells[index] = *value;
    return true;
}

bool CMap::setCellAt(std::uint32_t column, std::uint32_t row, const std::int32_t* value)
{
    const std::uint64_t index = indexOf(column, row);
    if (!value || index >= m_cellCount)
        return false;
    m_cells[index] = *value;
    return true;
}

bool CMap::getCell(std::uint32_t index, std::int32_t* value)
{
    if (!value || index >= m_cellCount)
        return false;
    *value = m_cells[index];
    return true;
}

bool CMap::getCellAt(std::uint32_t column, std::uint32_t row, std::int32_t* value)
{
    const std::uint64_t index = indexOf(column, row);
    if (!value || index >= m_cellCount)
        return false;
    *value = m_cells[index];
    return true;
}

bool CMap::setHeader(const MapHeader* header)
{
    if (!header)
        return false;
    m_header = *header;
    return true;
}

bool CMap::getHeader(MapHeader* header)
{
    if (!header)
        return false;
    *header = m_header;
    return true;
}
