#include "engine/canvas/canvas/Canvas.h"

#include "engine/canvas/renderer/ICanvasRenderer.h"
#include "engine/canvas/sprite/ManualSprite.h"
#include "engine/canvas/sprite/MovableObjectSprite.h"
#include "engine/canvas/sprite/TextSprite.h"
#include "engine/canvas/sprite/HtmlSprite.h"
#include "engine/canvas/sprite/AniRectSprite.h"
#include "engine/canvas/sprite/CircleSprite.h"
#include "engine/canvas/sprite/LineSprite.h"
#include "engine/canvas/sprite/MaterialRectSprite.h"
#include "engine/canvas/sprite/PointSprite.h"
#include "engine/canvas/sprite/RectBorderSprite.h"
#include "engine/canvas/sprite/TriangleSprite.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
Quaternion rotationAboutZ(float radians)
{
    const float half = radians * 0.5f;
    return Quaternion(std::cos(half), 0, 0, std::sin(half));
}
} // namespace

Canvas::Canvas(const TOgreName& name) : mName(name) {}

Canvas::~Canvas()
{
    destroyAllSprites();
    if (mOwnsRenderer)
        delete mRenderer;
    mRenderer = nullptr;
}

void Canvas::setRenderer(ICanvasRenderer* renderer, bool owned)
{
    if (mOwnsRenderer && mRenderer && mRenderer != renderer)
        delete mRenderer;
    mRenderer = renderer;
    mOwnsRenderer = owned;
}

void Canvas::checkNotIterating() const
{
    if (mIterating)
        OGRE_EXCEPT(Exception::ERR_DUPLICATE_ITEM, "mIteratering is true!", "Canvas::_addSprite");
}

void Canvas::_addSprite(ISprite* sprite)
{
    checkNotIterating();
    const TOgreName& name = sprite->getName();
    if (mSprites.count(name))
        OGRE_EXCEPT(Exception::ERR_DUPLICATE_ITEM, "Item with name: " + name.toString() + " already exists!",
                    "Canvas::_addSprite");
    mSprites.emplace(name, sprite);
}

template <class T>
T* Canvas::add(std::unique_ptr<T> sprite)
{
    sprite->setAllDirty();
    _addSprite(sprite.get());
    return sprite.release();
}

PointSprite* Canvas::createPointSprite(const TOgreName& name, const Vector2& position)
{
    std::unique_ptr<PointSprite> sprite(new PointSprite(name, this));
    sprite->setPoint(position);
    return add(std::move(sprite));
}

TextSprite* Canvas::createTextSprite(const TOgreName& name, const Vector2& origin, const TOgreName& fontName,
                                     const std::u16string& text, const Vector2& scale, std::int32_t option)
{
    std::unique_ptr<TextSprite> sprite(new TextSprite(name, this));
    sprite->setText(origin, fontName, text, scale, option);
    return add(std::move(sprite));
}

ManualSprite* Canvas::createManualSprite(const TOgreName& name)
{
    return add(std::unique_ptr<ManualSprite>(new ManualSprite(name, this)));
}

MovableObjectSprite* Canvas::createMovableObjectSprite(const TOgreName& name, MovableObject* object, Camera* camera,
                                                       MovableObjectSpriteOperator* op)
{
    std::unique_ptr<MovableObjectSprite> sprite(new MovableObjectSprite(name, this, op));
    sprite->setMovableObject(object, camera);
    return add(std::move(sprite));
}

HtmlSprite* Canvas::createHtmlSprite(const TOgreName& name, int layoutWidth, const std::u16string& html,
                                     const std::u16string& fontName, const ColourValue& fontColour,
                                     HtmlCanvasRenderer* renderer)
{
    std::unique_ptr<HtmlSprite> sprite(new HtmlSprite(name, this));
    sprite->setDefaultFont(fontName, fontColour);
    sprite->setLayoutWidth(layoutWidth);
    sprite->setRenderer(renderer);
    sprite->setHtml(html);
    return add(std::move(sprite));
}

RectSprite* Canvas::createRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                     const TOgreName& texture, const Vector2& uv0, const Vector2& uv1)
{
    std::unique_ptr<RectSprite> sprite(new RectSprite(name, this));
    sprite->setRect(p0, p1, uv0, uv1);
    if (!texture.isNone())
        if (TexturePtr loaded = RectSprite::loadTexture(texture.toString()))
            sprite->setTexture(loaded);
    return add(std::move(sprite));
}

MaterialRectSprite* Canvas::createMaterialRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                                     const TOgreName& material, const Vector2& uv0,
                                                     const Vector2& uv1)
{
    std::unique_ptr<MaterialRectSprite> sprite(new MaterialRectSprite(name, this));
    sprite->setRect(p0, p1, uv0, uv1);
    MaterialPtr found;
    if (MaterialManager* materials = MaterialManager::getSingletonPtr())
        found = materials->getByName(material.toString(), Ext::ResourceManagerHelper::getGroup());
    if (found)
        sprite->setMaterial(found);
    else
        engineLog(ENGINE_LOG_ERROR, "createMaterialRectSprite时找不到材质:" + material.toString());
    return add(std::move(sprite));
}

RectBorderSprite* Canvas::createRectBorderSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                                 float w0, float w1, float w2, float w3)
{
    std::unique_ptr<RectBorderSprite> sprite(new RectBorderSprite(name, this));
    sprite->setBorder(Vector4(w0, w1, w2, w3), p0, p1);
    return add(std::move(sprite));
}

AniRectSprite* Canvas::createAniRectSprite(const TOgreName& name, const Vector2& p0, const Vector2& p1,
                                           const AniFrameList& frames, float cycleTime)
{
    std::unique_ptr<AniRectSprite> sprite(new AniRectSprite(name, this));
    sprite->setRect(p0, p1, Vector2(0, 0), Vector2(1, 1));
    AniRectSprite::FrameList list;
    list.reserve(frames.size());
    for (const AniFrame& frame : frames)
    {
        AniTextureInfo info;
        info.texture = RectSprite::loadTexture(frame.texture.toString());
        info.s0 = frame.s0;
        info.t0 = frame.t0;
        info.s1 = frame.s1;
        info.t1 = frame.t1;
        list.push_back(info);
    }
    sprite->setFrames(list);
    sprite->setCycleTime(cycleTime);
    return add(std::move(sprite));
}

CircleSprite* Canvas::createCircleSprite(const TOgreName& name, const Vector2& centre, float radius,
                                         std::uint16_t segments)
{
    std::unique_ptr<CircleSprite> sprite(new CircleSprite(name, this));
    sprite->setCircle(centre, radius, segments);
    return add(std::move(sprite));
}

LineSprite* Canvas::createLineSprite(const TOgreName& name, const Vector2& a, const Vector2& b)
{
    std::unique_ptr<LineSprite> sprite(new LineSprite(name, this));
    sprite->setPoints(a, b);
    return add(std::move(sprite));
}

TriangleSprite* Canvas::createTriangleSprite(const TOgreName& name, const Vector2& a, const Vector2& b,
                                             const Vector2& c)
{
    std::unique_ptr<TriangleSprite> sprite(new TriangleSprite(name, this));
    sprite->setCorners(a, b, c);
    return add(std::move(sprite));
}

ISprite* Canvas::getSprite(const TOgreName& name) const
{
    auto it = mSprites.find(name);
    return it == mSprites.end() ? nullptr : it->second;
}

void Canvas::destroySprite(ISprite* sprite)
{
    if (sprite)
        destroySprite(sprite->getName());
}

void Canvas::destroySprite(const TOgreName& name)
{
    checkNotIterating();
    auto it = mSprites.find(name);
    if (it == mSprites.end())
        return;
    ISprite* sprite = it->second;
    mSprites.erase(it);
    delete sprite;
}

void Canvas::destroyAllSprites()
{
    checkNotIterating();
    mIterating = true;
    for (auto& entry : mSprites)
    {
        delete entry.second;
        entry.second = nullptr;
    }
    mIterating = false;
    mSprites.clear();
}

void Canvas::invalidateCamera()
{
    mVisibleBoxDirty = mViewDirty = mProjectionDirty = mProjectionRSDirty = mViewProjectionDirty =
        mViewProjectionRSDirty = true;
}

void Canvas::setPosition(const Vector2& position)
{
    mPosition = position;
    invalidateCamera();
}

void Canvas::setSize(const Vector2& size)
{
    mSize = size;
    invalidateCamera();
}

void Canvas::setScale(const Vector2& scale)
{
    mScale = scale;
    invalidateCamera();
}

void Canvas::setRotation(float radians)
{
    mRotation = radians;
    invalidateCamera();
}

void Canvas::setNearDepth(float depth)
{
    mNearDepth = depth;
    invalidateCamera();
}

void Canvas::setFarDepth(float depth)
{
    mFarDepth = depth;
    invalidateCamera();
}

Vector2 Canvas::visibleExtent() const
{
    const float k = std::max(1.0f, std::fabs(std::cos(mRotation)) + std::fabs(std::sin(mRotation)));
    return Vector2(k * mSize.x, k * mSize.y);
}

const Matrix4& Canvas::getViewMatrix()
{
    if (mViewDirty)
    {
        Matrix4 translation = Matrix4::IDENTITY;
        translation.setTrans(Vector3(-mPosition.x, -mPosition.y, 0));
        Matrix4 rotation = Matrix4::IDENTITY;
        Matrix3 rotation3;
        rotationAboutZ(mRotation).ToRotationMatrix(rotation3);
        rotation = rotation3;
        mView = rotation * translation;
        mViewDirty = false;
    }
    return mView;
}

const Matrix4& Canvas::getProjectionMatrix()
{
    if (mProjectionDirty)
    {
        const Vector2 extent = visibleExtent();
        const float right = extent.x / (2 * mScale.x), left = -right;
        const float top = extent.y / (2 * mScale.y), bottom = -top;
        const float nearDistance = -mNearDepth, farDistance = -mFarDepth;
        mProjection = Matrix4::IDENTITY;
        mProjection[0][0] = 2 / (right - left);
        mProjection[0][3] = -(right + left) / (right - left);
        mProjection[1][1] = 2 / (top - bottom);
        mProjection[1][3] = -(top + bottom) / (top - bottom);
        mProjection[2][2] = -2 / (farDistance - nearDistance);
        mProjection[2][3] = -(farDistance + nearDistance) / (farDistance - nearDistance);
        mProjectionDirty = false;
    }
    return mProjection;
}

const Matrix4& Canvas::getProjectionMatrixRS()
{
    if (mProjectionRSDirty)
    {
        const Matrix4& projection = getProjectionMatrix();
        RenderSystem* renderSystem = Root::getSingletonPtr() ? Root::getSingleton().getRenderSystem() : nullptr;
        if (renderSystem)
            renderSystem->_convertProjectionMatrix(projection, mProjectionRS, false);
        else
            mProjectionRS = projection;
        mProjectionRSDirty = false;
    }
    return mProjectionRS;
}

const Matrix4& Canvas::getViewProjectionMatrix()
{
    if (mViewProjectionDirty)
    {
        mViewProjection = getProjectionMatrix() * getViewMatrix();
        mViewProjectionDirty = false;
    }
    return mViewProjection;
}

const Matrix4& Canvas::getViewProjectionMatrixRS()
{
    if (mViewProjectionRSDirty)
    {
        mViewProjectionRS = getProjectionMatrixRS() * getViewMatrix();
        mViewProjectionRSDirty = false;
    }
    return mViewProjectionRS;
}

const AxisAlignedBox& Canvas::getVisibleBox()
{
    if (mVisibleBoxDirty)
    {
        const Vector2 extent = visibleExtent();
        mVisibleBox.setExtents(Vector3(-extent.x / 2, -extent.y / 2, mNearDepth),
                               Vector3(extent.x / 2, extent.y / 2, mFarDepth));
        Affine3 placement;
        placement.makeTransform(Vector3(mPosition.x, mPosition.y, 0), Vector3(1 / mScale.x, 1 / mScale.y, 1),
                                rotationAboutZ(mRotation));
        mVisibleBox.transform(placement);
        mVisibleBoxDirty = false;
    }
    return mVisibleBox;
}

bool Canvas::isVisible(const AxisAlignedBox& box)
{
    return getVisibleBox().intersects(box);
}

void Canvas::copyCameraTo(ICanvas* other) const
{
    other->setPosition(mPosition);
    other->setSize(mSize);
    other->setScale(mScale);
    other->setRotation(mRotation);
}

void Canvas::findVisibleSprites(SpriteList& list, std::uint32_t mask)
{
    const AxisAlignedBox& visible = getVisibleBox();
    mIterating = true;
    try
    {
        for (auto& entry : mSprites)
        {
            ISprite* sprite = entry.second;
            if (sprite->isVisible() && (sprite->getQueryFlags() & mask) && visible.intersects(sprite->getWorldBoundingBox()))
                list.push_back(sprite);
        }
    }
    catch (...)
    {
        mIterating = false;
        throw;
    }
    mIterating = false;
}
} // namespace Ogre
