#pragma once
#include "engine/core/name/TOgreName.h"

#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <set>

namespace Ogre
{
namespace Ext
{
class StreamSerialiser;
}
class AxisAlignedBox2D;
class ICanvas;
class IScene2DProgress;
class Scene2DObjectNode;

// One picture level of a 2D scene: its objects, canvas, camera, parallax and mask.
class ILayer
{
public:
    using ObjectSet = std::set<Scene2DObjectNode*>;

    virtual ~ILayer() = default;
    virtual void addObject(Scene2DObjectNode* node) = 0;
    virtual void removeObject(Scene2DObjectNode* node) = 0;
    virtual void clearObjects(bool destroy) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void setFlag(bool flag) = 0;
    virtual bool getFlag() const = 0;
    virtual void setParallaxFactor(const Vector2& factor) = 0;
    virtual const Vector2& getParallaxFactor() const = 0;
    virtual const Vector2& getRawParallaxFactor() const = 0;
    virtual const ObjectSet& getObjects() const = 0;
    virtual const TOgreName& getName() const = 0;
    virtual ICanvas* getCanvas() const = 0;
    virtual void writeLayer(Ext::StreamSerialiser& serialiser) = 0;
    virtual void readLayer(Ext::StreamSerialiser& serialiser) = 0;
    virtual void updateRange(const Vector2& centre, const Vector2& keepSize, const Vector2& loadSize,
                             bool asynchronous, IScene2DProgress* progress) = 0;
    virtual void finishLoading(IScene2DProgress* progress) = 0;
    virtual Camera* getCamera() const = 0;
    virtual void setOffset(const Vector2& offset) = 0;
    virtual const Vector2& getOffset() const = 0;
    virtual bool hasMask() const = 0;
    virtual void setMask(const TOgreName& texture) = 0;
    virtual const TOgreName& getMaskTexture() const = 0;
    // The mask's geometry and the first pass of its material; false without a mask.
    virtual bool getMaskGeometry(Renderable*& renderable, Pass*& pass) = 0;
    virtual void setUserValue(std::uint32_t value) = 0;
    virtual std::uint32_t getUserValue() const = 0;
    virtual bool intersectsKeepRect(const AxisAlignedBox2D& box) const = 0;
    virtual bool intersectsLoadRect(const AxisAlignedBox2D& box) const = 0;
    virtual void setName(const TOgreName& name) = 0;
};
} // namespace Ogre
