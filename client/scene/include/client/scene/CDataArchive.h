#pragma once
#include "client/scene/IArchive.h"

// An archive over a block somebody else owns.
class CDataArchive : public IArchive
{
public:
    CDataArchive() = default;
    CDataArchive(void* base, std::uint32_t size) { attach(base, size); }
    virtual ~CDataArchive() = default;
    CDataArchive(const CDataArchive&) = delete;
    CDataArchive& operator=(const CDataArchive&) = delete;

    // Points the archive at the block, cursor at 0; nothing for a null base or a size of 0.
    void attach(void* base, std::uint32_t size);

    bool write(const void* source, std::uint32_t length) override;
    bool read(void* destination, std::uint32_t length) override;
    void* current() override;
    std::uint32_t skip(std::uint32_t count) override;
    std::uint32_t seek(std::uint32_t position) override;
    std::uint32_t tell() override { return m_position; }
    std::uint32_t remaining() override { return m_capacity - m_position; }

protected:
    void detach();

    std::uint32_t m_position = 0;
    char* m_base = nullptr;
    std::uint32_t m_capacity = 0;
};
