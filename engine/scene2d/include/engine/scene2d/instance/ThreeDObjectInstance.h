#pragma once
#include "engine/canvas/sprite/MovableObjectSpriteOperator.h"
#include "engine/scene2d/instance/ObjectInstance.h"

namespace Ogre
{
class ISprite;
class MovableObject;
class MovableObjectSprite;
class ThreeDObjectResource;

// An instance drawn as a 3D movable object inside a canvas sprite; the canvas asks it
// to place the object's node before it draws.
class ThreeDObjectInstance : public ObjectInstance, public MovableObjectSpriteOperator
{
    OGRE_DECLARE_CLASS(ThreeDObjectInstance)

public:
    static const std::uint16_t CHUNK_VERSION = 2;

    using ObjectInstance::ObjectInstance;
    ~ThreeDObjectInstance() override;

    bool isInitialised() const override { return mInitialised; }
    void refresh() override;
    void reload() override;

    void setScale(const Vector3& scale) override;
    Vector3 getScale() const override { return mScale; }
    void setOrientation(const Quaternion& orientation) override;
    Quaternion getOrientation() const override { return mOrientation; }
    void setPixelPosition(const Vector2& position) override;
    void setUserValue(std::uint32_t value) override;

    void createHitTestLines() override;
    void destroyHitTestLines() override;
    void setHitTestVisible(bool visible) override;
    bool isHitTestVisible() const override { return mHitTestVisible; }
    AxisAlignedBox getBoundingBox() override;
    FloatRect getPixelRect() const override;

    // Places the node when the position, scale or orientation changed.
    void updateNode(SceneNode* node) override;
    // The object's extent in scene pixels around the node.
    AxisAlignedBox getObjectBounds(MovableObject* object) override;

    bool isTransformDirty() const { return mTransformDirty; }
    void markTransformDirty() { mTransformDirty = true; }
    MovableObjectSprite* getSprite() const { return mSprite; }
    MovableObject* getMovable() const { return mMovable; }

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

protected:
    ThreeDObjectResource* threeDResource() const;
    // The movable's sprite in the layer's canvas, placed at the instance.
    void createSprite(const TOgreName& name, MovableObject* movable);
    void destroySprite();

    bool mHitTestVisible = false;
    Vector3 mScale{1, 1, 1};
    Quaternion mOrientation = Quaternion::IDENTITY;
    bool mTransformDirty = true;
    ISprite* mHitTestLine = nullptr;
    bool mInitialised = false;
    MovableObjectSprite* mSprite = nullptr;
    MovableObject* mMovable = nullptr;
    ICanvas* mCanvas = nullptr;

    friend class ObjectInstancePropertySets;
};
} // namespace Ogre
