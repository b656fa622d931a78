#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreCommon.h>

namespace Ogre
{
class IScene2D;

// One placed object of a 2D map (a tree, a house, a torch): the scene nodes of the
// layers hold these. The object instances themselves come with the object resources.
class IObjectInstance : public OgreObject
{
    OGRE_DECLARE_CLASS(IObjectInstance)

public:
    ~IObjectInstance() override = default;
    virtual void setScene(IScene2D* scene) = 0;
    virtual IScene2D* getScene() const = 0;
    // Builds what the instance shows; uninitialise takes it down again.
    virtual bool initialise() = 0;
    virtual void uninitialise() = 0;
    // Scene pixels: left, top, right, bottom with top >= bottom.
    virtual FloatRect getPixelRect() const = 0;
    virtual const TOgreName& getLayerName() const = 0;
    virtual void setLayerName(const TOgreName& name) = 0;
    // The type of the object resource the instance names.
    virtual TOgreName getResourceTypeName() const = 0;
};
} // namespace Ogre
