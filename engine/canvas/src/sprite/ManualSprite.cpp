#include "engine/canvas/sprite/ManualSprite.h"

#include "engine/animation/InterpCurve.h"
#include "engine/core/log/EngineLog.h"

#include <OgreTexture.h>

#include <cmath>
#include <stdexcept>

namespace Ogre
{
ManualSprite::ManualSprite(const TOgreName& name, ICanvas* canvas) : Sprite(name, canvas) {}

ManualSprite::~ManualSprite()
{
    clearSections();
}

bool ManualSprite::hasCurrent(const char* operation) const
{
    if (mCurrent)
        return true;
    engineLog(ENGINE_LOG_ERROR, std::string("ManualSprite::") + operation + ": " + mName.toString() +
                                    " has no current section");
    return false;
}

std::size_t ManualSprite::beginSection(std::int32_t operationType, const TexturePtr& texture)
{
    mGroups.emplace_back();
    SpriteVertexGroup& group = mGroups.back();
    group.owner = this;
    group.operationType = operationType;
    group.polygonMode = mPolygonMode;
    group.sourceFactor = mSourceFactor;
    group.destFactor = mDestFactor;
    group.depthCheck = mDepthCheck;
    group.texture = texture;
    Section section;
    section.first = &group;
    section.groups.push_back(&group);
    mSections.push_back(section);
    mCurrent = &mSections.back();
    return mSections.size() - 1;
}

void ManualSprite::resetSection(std::size_t index)
{
    Section& section = mSections.at(index);
    mCurrent = &section;
    clearCurrentSection();
}

void ManualSprite::removeGroup(SpriteVertexGroup* group)
{
    for (auto it = mGroups.begin(); it != mGroups.end(); ++it)
        if (&*it == group)
        {
            mGroups.erase(it);
            return;
        }
}

void ManualSprite::clearCurrentSection()
{
    if (!hasCurrent("clearCurrentSection"))
        return;
    std::vector<SpriteVertexGroup*> kept;
    for (SpriteVertexGroup* group : mCurrent->groups)
    {
        if (group == mCurrent->first)
        {
            group->vertices.clear();
            group->indices.clear();
            kept.push_back(group);
        }
        else
            removeGroup(group);
    }
    mCurrent->groups = kept;
}

void ManualSprite::endSection()
{
    mCurrent = nullptr;
    setAllDirty();
}

void ManualSprite::clearSections()
{
    mGroups.clear();
    mSections.clear();
    mCurrent = nullptr;
}

SpriteVertexGroup* ManualSprite::getSectionGroup(std::int32_t operationType)
{
    if (!hasCurrent("getSectionGroup"))
        return nullptr;
    for (SpriteVertexGroup* group : mCurrent->groups)
        if (group->operationType == operationType && !group->texture)
            return group;
    const SpriteVertexGroup& first = *mCurrent->first;
    mGroups.emplace_back();
    SpriteVertexGroup& group = mGroups.back();
    group.owner = this;
    group.operationType = operationType;
    group.polygonMode = first.polygonMode;
    group.sourceFactor = first.sourceFactor;
    group.destFactor = first.destFactor;
    group.depthCheck = first.depthCheck;
    mCurrent->groups.push_back(&group);
    return &group;
}

void ManualSprite::addVertex(SpriteVertexGroup& group, const Vector2& position, const Vector2& uv,
                             const ColourValue& colour)
{
    SpriteVertex vertex;
    vertex.x = position.x;
    vertex.y = position.y;
    vertex.z = static_cast<float>(mZOrder);
    vertex.colour = colour.getAsARGB();
    vertex.u = uv.x;
    vertex.v = uv.y;
    group.vertices.push_back(vertex);
}

void ManualSprite::addSectionVertex(const Vector2& position, const Vector2& uv, const ColourValue& colour)
{
    if (hasCurrent("addSectionVertex"))
        addVertex(*mCurrent->first, position, uv, colour);
}

void ManualSprite::addLine(const Vector2& a, const Vector2& b, const ColourValue& colour)
{
    SpriteVertexGroup* group = getSectionGroup(2);
    if (!group)
        return;
    addVertex(*group, a, Vector2::ZERO, colour);
    addVertex(*group, b, Vector2::ZERO, colour);
}

void ManualSprite::addCurve(const std::vector<Vector2>& points, float step, const ColourValue& colour)
{
    if (points.empty() || !hasCurrent("addCurve"))
        return;
    std::unique_ptr<InterpCurve<Vector2>> curve = InterpCurve<Vector2>::create();
    if (!curve)
    {
        engineLog(ENGINE_LOG_ERROR, "ManualSprite::addCurve: " + mName.toString() + " has no curves to sample");
        return;
    }
    float length = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
            length += points[i].distance(points[i - 1]);
        curve->addPoint(length, points[i], CIM_CURVE);
    }
    curve->autoSetTangents(0);
    SpriteVertexGroup* group = getSectionGroup(3);
    if (!group)
        return;
    float last = -1;
    // Counted steps: a sum of steps drifts past the end.
    if (step > 0)
        for (std::size_t n = 1; n * static_cast<double>(step) <= length; ++n)
        {
            last = static_cast<float>(n * static_cast<double>(step));
            addVertex(*group, curve->eval(last, points.front()), Vector2::ZERO, colour);
        }
    if (last < length)
        addVertex(*group, curve->eval(length, points.back()), Vector2::ZERO, colour);
}

void ManualSprite::updateGeometry()
{
    for (SpriteVertexGroup& group : mGroups)
        group.owner = this;
    mGeometryDirty = false;
}

void ManualSprite::updateBoundingBox()
{
    mLocalBox.setNull();
    for (const SpriteVertexGroup& group : mGroups)
        for (const SpriteVertex& vertex : group.vertices)
            mLocalBox.merge(Vector3(vertex.x, vertex.y, vertex.z));
    mLocalBoxDirty = false;
}
} // namespace Ogre
