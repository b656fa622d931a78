#include "engine/render/fixedfunc/VertexBufferDeclaration.h"

#include "fixedfunc/FloatBits.h"

#include <OgreHardwareVertexBuffer.h>

#include <tuple>

namespace Ogre
{
namespace
{
auto key(const VertexBufferElement& e)
{
    return std::tie(e.semantic, e.type, e.index);
}

auto block(const VertexBufferDeclaration& d)
{
    return std::make_tuple(d.skinned, d.boneCount, d.weightsPerVertex, d.shadowProjection, floatBits(d.shadowPlane[0]),
                           floatBits(d.shadowPlane[1]), floatBits(d.shadowPlane[2]), floatBits(d.shadowPlane[3]),
                           floatBits(d.shadowLight[0]), floatBits(d.shadowLight[1]), floatBits(d.shadowLight[2]),
                           floatBits(d.shadowLight[3]));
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
