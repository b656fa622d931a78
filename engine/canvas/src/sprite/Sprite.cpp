#include "engine/canvas/sprite/Sprite.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/renderer/ICanvasRenderer.h"

#include <OgreQuaternion.h>

namespace Ogre
{
namespace
{
struct BlendRow
{
    int type;
    int source;
    int dest;
    bool depthCheck;
};
// Scene blend types in the order getBlendType tests them.
const BlendRow BLEND_ROWS[] = {{0, 7, 9, false}, {1, 3, 5, true}, {3, 2, 1, true}, {2, 0, 0, true}, {4, 0, 1, true}};
} // namespace

Sprite::Sprite(const TOgreName& name, ICanvas* canvas) : ISprite(name), mCanvas(canvas) {}

Sprite::~Sprite() = default;

void Sprite::setAllDirty()
{
    mGeometryDirty = mTransformDirty = mLocalBoxDirty = mWorldBoxDirty = true;
}

void Sprite::setColour(const ColourValue& colour)
{
    mColour = colour;
    setAllDirty();
}

void Sprite::setBlendType(int type)
{
    for (const BlendRow& row : BLEND_ROWS)
    {
        if (row.type == type)
        {
            mSourceFactor = row.source;
            mDestFactor = row.dest;
            mDepthCheck = row.depthCheck;
        }
    }
    setAllDirty();
}

int Sprite::getBlendType() const
{
    for (const BlendRow& row : BLEND_ROWS)
        if (row.source == mSourceFactor && row.dest == mDestFactor && row.depthCheck == mDepthCheck)
            return row.type;
    return -1;
}

void Sprite::setSourceBlendFactor(int factor)
{
    mSourceFactor = factor;
    setAllDirty();
}

void Sprite::setDestBlendFactor(int factor)
{
    mDestFactor = factor;
    setAllDirty();
}

void Sprite::setDepthCheckEnabled(bool enabled)
{
    mDepthCheck = enabled;
    setAllDirty();
}

void Sprite::setPolygonMode(int mode)
{
    mPolygonMode = mode;
    setAllDirty();
}

void Sprite::setPosition(const Vector2& position)
{
    mPosition = position;
    mTransformDirty = mWorldBoxDirty = true;
}

void Sprite::setScale(const Vector2& scale)
{
    mScale = scale;
    mTransformDirty = mWorldBoxDirty = true;
}

void Sprite::setRotation(float radians)
{
    mRotation = radians;
    mTransformDirty = mWorldBoxDirty = true;
}

void Sprite::setZOrder(std::int32_t order)
{
    mZOrder = order;
    setAllDirty();
}

const AxisAlignedBox& Sprite::getBoundingBox()
{
    if (mLocalBoxDirty)
        updateBoundingBox();
    return mLocalBox;
}

const AxisAlignedBox& Sprite::getWorldBoundingBox()
{
    if (mWorldBoxDirty)
        updateWorldBoundingBox();
    return mWorldBox;
}

const Matrix4& Sprite::getTransform()
{
    if (mTransformDirty)
        updateTransform();
    return mTransform;
}

void Sprite::updateWorldBoundingBox()
{
    const AxisAlignedBox& local = getBoundingBox();
    if (local.isFinite())
    {
        mWorldBox = local;
        mWorldBox.transform(Affine3(getTransform()));
    }
    else if (local.isNull())
        mWorldBox.setNull();
    else
        mWorldBox.setInfinite();
    mWorldBoxDirty = false;
}

void Sprite::updateTransform()
{
    const Radian half(mRotation * 0.5f);
    const Quaternion orientation(Math::Cos(half), 0, 0, Math::Sin(half));
    mTransform.makeTransform(Vector3(mPosition.x, mPosition.y, 0), Vector3(mScale.x, mScale.y, 1), orientation);
    mTransformDirty = false;
}

void Sprite::updateGeometry()
{
    if (!mGeometryDirty)
        return;
    mGroups.clear();
    buildGeometry();
    for (SpriteVertexGroup& group : mGroups)
        group.owner = this;
    mGeometryDirty = false;
}

ICanvasRenderer* Sprite::getRenderer() const
{
    return mCanvas ? mCanvas->getRenderer() : nullptr;
}

SpriteGroupState Sprite::groupState() const
{
    SpriteGroupState state;
    state.polygonMode = mPolygonMode;
    state.sourceFactor = mSourceFactor;
    state.destFactor = mDestFactor;
    state.depthCheck = mDepthCheck;
    return state;
}

void Sprite::setLocalBox(const Vector2& a, const Vector2& b)
{
    mLocalBox.setExtents(Vector3(std::min(a.x, b.x), std::min(a.y, b.y), 0),
                         Vector3(std::max(a.x, b.x), std::max(a.y, b.y), 0));
    mLocalBoxDirty = false;
}

void Sprite::render()
{
    updateGeometry();
    ICanvasRenderer* renderer = getRenderer();
    if (!renderer)
        return;
    const Matrix4& transform = getTransform();
    for (const SpriteVertexGroup& group : mGroups)
        renderer->addVertexGroup(transform, group);
    if (!mShowBoundingBox)
        return;
    const std::uint32_t green = ColourValue(0.2f, 1.0f, 0.2f, 1.0f).getAsARGB();
    for (const SpriteVertexGroup& group : mGroups)
    {
        SpriteVertexGroup copy = group;
        for (SpriteVertex& vertex : copy.vertices)
            vertex.colour = green;
        copy.polygonMode = 3;
        copy.sourceFactor = 0;
        copy.destFactor = 0;
        renderer->addVertexGroup(transform, copy);
    }
}
} // namespace Ogre
