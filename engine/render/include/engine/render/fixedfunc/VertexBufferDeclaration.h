#pragma once
#include <cstdint>
#include <vector>

namespace Ogre
{
class VertexDeclaration;

// One vertex element as OGRE numbers them: semantic (1 position .. 9 tangent), type
// (0 float1 .. 11 colour ABGR) and semantic index.
struct VertexBufferElement
{
    std::uint32_t semantic = 0;
    std::uint32_t type = 0;
    std::uint16_t index = 0;
};

bool operator==(const VertexBufferElement& a, const VertexBufferElement& b);
bool operator<(const VertexBufferElement& a, const VertexBufferElement& b);

// The geometry side of an emulating program: the vertex elements, hardware skinning and
// planar shadow projection.
class VertexBufferDeclaration
{
public:
    enum Semantic : std::uint32_t
    {
        POSITION = 1,
        BLEND_WEIGHTS = 2,
        BLEND_INDICES = 3,
        NORMAL = 4,
        DIFFUSE = 5,
        SPECULAR = 6,
        TEXTURE_COORDINATES = 7,
        BINORMAL = 8,
        TANGENT = 9
    };

    VertexBufferDeclaration() = default;
    VertexBufferDeclaration(const VertexBufferDeclaration&) = default;
    VertexBufferDeclaration& operator=(const VertexBufferDeclaration&) = default;
    virtual ~VertexBufferDeclaration() = default;

    // Replaces the elements by OGRE's, in order; the other fields stay.
    void setElements(const VertexDeclaration& declaration);
    std::uint16_t countSemantic(std::uint32_t semantic) const;

    std::vector<VertexBufferElement> elements;
    bool skinned = false;
    std::int32_t boneCount = 0;
    std::int32_t weightsPerVertex = 0;
    bool shadowProjection = false;
    float shadowPlane[4] = {0, 0, 0, 0};
    float shadowLight[4] = {0, 0, 0, 0};
};

// The skinning and shadow block, then the element count, then the elements in order.
bool operator==(const VertexBufferDeclaration& a, const VertexBufferDeclaration& b);
bool operator<(const VertexBufferDeclaration& a, const VertexBufferDeclaration& b);
} // namespace Ogre
