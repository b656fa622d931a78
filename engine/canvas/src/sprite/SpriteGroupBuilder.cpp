#include "engine/canvas/sprite/SpriteGroupBuilder.h"

#include <OgreMath.h>

#include <cmath>

namespace Ogre
{
namespace
{
SpriteVertex vertex(float x, float y, std::uint32_t colour, float u = 0, float v = 0)
{
    SpriteVertex result;
    result.x = x;
    result.y = y;
    result.colour = colour;
    result.u = u;
    result.v = v;
    return result;
}
} // namespace

SpriteVertexGroup& SpriteGroupBuilder::append(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                              std::int32_t operationType)
{
    groups.emplace_back();
    SpriteVertexGroup& group = groups.back();
    group.operationType = operationType;
    group.polygonMode = state.polygonMode;
    group.sourceFactor = state.sourceFactor;
    group.destFactor = state.destFactor;
    group.depthCheck = state.depthCheck;
    return group;
}

void SpriteGroupBuilder::buildPointGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                         const ColourValue& colour, const Vector2& point)
{
    append(groups, state, 1).vertices.push_back(vertex(point.x, point.y, colour.getAsARGB()));
}

void SpriteGroupBuilder::buildLineGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                        const ColourValue& colour, const Vector2& a, const Vector2& b)
{
    const std::uint32_t argb = colour.getAsARGB();
    SpriteVertexGroup& group = append(groups, state, 2);
    group.vertices = {vertex(a.x, a.y, argb), vertex(b.x, b.y, argb)};
}

void SpriteGroupBuilder::buildTriangleGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                            const ColourValue& colour, const Vector2& a, const Vector2& b,
                                            const Vector2& c)
{
    const std::uint32_t argb = colour.getAsARGB();
    SpriteVertexGroup& group = append(groups, state, 4);
    group.vertices = {vertex(a.x, a.y, argb), vertex(b.x, b.y, argb), vertex(c.x, c.y, argb)};
}

void SpriteGroupBuilder::buildCircleGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                          const ColourValue& colour, const Vector2& centre, float radius,
                                          std::uint16_t segments)
{
    if (radius < 0.003f || segments < 3)
        return;
    const std::uint32_t argb = colour.getAsARGB();
    SpriteVertexGroup& group = append(groups, state, 6);
    group.vertices.reserve(segments + 2u);
    group.vertices.push_back(vertex(centre.x, centre.y, argb));
    const float step = Math::TWO_PI / segments;
    float angle = 0;
    for (std::uint16_t i = 0; i < segments; ++i)
    {
        group.vertices.push_back(vertex(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), argb));
        angle += step;
    }
    group.vertices.push_back(vertex(centre.x + radius, centre.y, argb));
}

void SpriteGroupBuilder::buildRectGroup(SpriteVertexGroupList& groups, const SpriteGroupState& state,
                                        const ColourValue& colour, const Vector2& p0, const Vector2& p1,
                                        const TexturePtr& texture, const Vector2& uv0, const Vector2& uv1)
{
    const std::uint32_t argb = colour.getAsARGB();
    const float width = p1.x - p0.x;
    const float height = p1.y - p0.y;
    const float x0 = p0.x;
    const float y0 = p0.y;
    const float x1 = x0 + width;
    const float y1 = y0 + height;
    SpriteVertexGroup& group = append(groups, state, 4);
    group.texture = texture;
    group.vertices = {vertex(x0, y0, argb, uv0.x, uv1.y), vertex(x1, y0, argb, uv1.x, uv1.y),
                      vertex(x1, y1, argb, uv1.x, uv0.y), vertex(x0, y0, argb, uv0.x, uv1.y),
                      vertex(x1, y1, argb, uv1.x, uv0.y), vertex(x0, y1, argb, uv0.x, uv0.y)};
}
} // namespace Ogre
