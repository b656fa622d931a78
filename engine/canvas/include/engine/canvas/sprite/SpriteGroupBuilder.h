#pragma once
#include "engine/canvas/sprite/SpriteVertexGroup.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

namespace Ogre
{
// The render state a builder puts into its group.
struct SpriteGroupState
{
    std::int32_t polygonMode = 3;
    std::int32_t sourceFactor = 0;
    std::int32_t destFactor = 1;
    bool depthCheck = true;
};

// The geometry builders of sprites and the HTML canvas renderer: each appends one group
// to the list, with the given state and the colour packed into every vertex (z 0,
// texture coordinates 0 unless stated).
class SpriteGroupBuilder
{
public:
    static void buildPointGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                const ColourValue& colour, const Vector2& point);
    static void buildLineGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                               const ColourValue& colour, const Vector2& a, const Vector2& b);
    static void buildTriangleGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                   const ColourValue& colour, const Vector2& a, const Vector2& b, const Vector2& c);
    // A fan of segments + 2 vertices; nothing below radius 0.003 or 3 segments.
    static void buildCircleGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                 const ColourValue& colour, const Vector2& centre, float radius,
                                 std::uint16_t segments);
    // Two triangles; the lower edge (y0) takes the texture's bottom row (t1).
    static void buildRectGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                               const ColourValue& colour, const Vector2& p0, const Vector2& p1,
                               const TexturePtr& texture, const Vector2& uv0, const Vector2& uv1);

private:
    static SpriteVertexGroup& append(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                     std::int32_t operationType);
};
} // namespace Ogre
