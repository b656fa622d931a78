#include "engine/render/fixedfunc/VertexBufferDeclaration.h"

#include <OgreHardwareVertexBuffer.h>

#include <cstring>
#include <tuple>

namespace Ogre
{
namespace
{
std::uint32_t bits(float value)
{
    std::uint32_t word;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}

auto key(const VertexBufferElement& e)
{
    return std::tie(e.semantic, e.type, e.index);
}

auto block(const VertexBufferDeclaration& d)
{
    return std::make_tuple(d.skinned, d.boneCount, d.weightsPerVertex, d.shadowProjection, bits(d.shadowPlane[0]),
                           bits(d.shadowPlane[1]), bits(d.shadowPlane[2]), bits(d.shadowPlane[3]),
                           bits(d.shadowLight[0]), bits(d.shadowLight[1]), bits(d.shadowLight[2]),
                           bits(d.shadowLight[3]));
}
} // namespace

bool operator==(const VertexBufferElement& a, const VertexBufferElement& b)
{
    return key(a) == key(b);
}

bool operator<(const VertexBufferElement& a, const VertexBufferElement& b)
{
    return key(a) < key(b);
}

void VertexBufferDeclaration::setElements(const VertexDeclaration& declaration)
{
    elements.clear();
    for (const VertexElement& element : declaration.getElements())
    {
        VertexBufferElement record;
        record.semantic = static_cast<std::uint32_t>(element.getSemantic());
        record.type = static_cast<std::uint32_t>(element.getType());
        record.index = element.getIndex();
        elements.push_back(record);
    }
}

std::uint16_t VertexBufferDeclaration::countSemantic(std::uint32_t semantic) const
{
    std::uint16_t count = 0;
    for (const VertexBufferElement& element : elements)
    {
        if (element.semantic == semantic)
            ++count;
    }
    return count;
}

bool operator==(const VertexBufferDeclaration& a, const VertexBufferDeclaration& b)
{
    return block(a) == block(b) && a.elements == b.elements;
}

bool operator<(const VertexBufferDeclaration& a, const VertexBufferDeclaration& b)
{
    const auto ba = block(a);
    const auto bb = block(b);
    if (ba != bb)
        return ba < bb;
    if (a.elements.size() != b.elements.size())
        return a.elements.size() < b.elements.size();
    return a.elements < b.elements;
}
} // namespace Ogre
