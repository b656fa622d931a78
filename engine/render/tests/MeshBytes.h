#pragma once
// A byte writer for mesh files in tests: fixtures are built field by field, in either
// byte order, so the reader is tested against bytes it did not write itself.
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace RenderTest
{
class MeshBytes
{
public:
    explicit MeshBytes(bool bigEndian = false) : mBig(bigEndian) {}

    std::vector<std::uint8_t> data;
    // Where every chunk starts, in writing order.
    std::vector<std::size_t> chunkStarts;

    void u8(std::uint8_t v) { data.push_back(v); }
    void u16(std::uint16_t v) { put(&v, 2); }
    void u32(std::uint32_t v) { put(&v, 4); }
    void f32(float v) { put(&v, 4); }
    void b(bool v) { u8(v ? 1 : 0); }
    void str(const std::string& s)
    {
        data.insert(data.end(), s.begin(), s.end());
        data.push_back('\n');
    }
    // Bytes as they stand (never swapped).
    void raw(const void* p, std::size_t n)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(p);
        data.insert(data.end(), bytes, bytes + n);
    }
    void header(const std::string& version)
    {
        u16(0x1000);
        str(version);
    }
    // A chunk whose length is its exact size (plus adjust).
    void chunk(std::uint16_t id, const std::function<void()>& body, int adjust = 0)
    {
        const std::size_t at = data.size();
        chunkStarts.push_back(at);
        u16(id);
        const std::size_t lengthAt = data.size();
        u32(0);
        body();
        std::uint32_t length = static_cast<std::uint32_t>(data.size() - at + adjust);
        if (mBig)
            length = __builtin_bswap32(length);
        std::memcpy(&data[lengthAt], &length, 4);
    }

    struct Element
    {
        std::uint16_t source, type, semantic, offset, index;
    };
    static std::uint16_t typeSize(std::uint16_t type)
    {
        static const std::uint16_t sizes[] = {4, 8, 12, 16, 4, 2, 4, 6, 8, 4, 4, 4};
        return type < 12 ? sizes[type] : 0;
    }
    // M_GEOMETRY with one buffer per source in ascending order; fill writes one vertex of
    // one source through this writer.
    void geometry(std::uint32_t vertexCount, const std::vector<Element>& elements,
                  const std::function<void(std::uint16_t source, std::uint32_t vertex)>& fill)
    {
        chunk(0x5000, [&] {
            u32(vertexCount);
            chunk(0x5100, [&] {
                for (const Element& e : elements)
                    chunk(0x5110, [&] {
                        u16(e.source);
                        u16(e.type);
                        u16(e.semantic);
                        u16(e.offset);
                        u16(e.index);
                    });
            });
            std::vector<std::uint16_t> sources;
            for (const Element& e : elements)
                if (std::find(sources.begin(), sources.end(), e.source) == sources.end())
                    sources.push_back(e.source);
            std::sort(sources.begin(), sources.end());
            for (std::uint16_t s : sources)
            {
                std::uint16_t size = 0;
                for (const Element& e : elements)
                    if (e.source == s)
                        size = static_cast<std::uint16_t>(size + typeSize(e.type));
                chunk(0x5200, [&] {
                    u16(s);
                    u16(size);
                    chunk(0x5210, [&] {
                        for (std::uint32_t v = 0; v < vertexCount; ++v)
                            fill(s, v);
                    });
                });
            }
        });
    }
    // The v2.00 assignment block; records are (vertex, bone, weight).
    struct Assignment
    {
        std::uint32_t vertex;
        std::uint16_t bone;
        float weight;
    };
    void assignmentBlock(const std::vector<std::uint32_t>& table, const std::vector<Assignment>& records)
    {
        chunk(0x7100, [&] {
            u32(static_cast<std::uint32_t>(table.size()));
            for (std::uint32_t t : table)
                u32(t);
            u32(static_cast<std::uint32_t>(records.size()));
            for (const Assignment& a : records)
            {
                u32(a.vertex);
                u16(a.bone);
                u16(0);
                f32(a.weight);
            }
        });
    }

private:
    void put(const void* p, std::size_t n)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(p);
        if (mBig)
            for (std::size_t i = n; i-- > 0;)
                data.push_back(bytes[i]);
        else
            data.insert(data.end(), bytes, bytes + n);
    }
    bool mBig;
};
} // namespace RenderTest
