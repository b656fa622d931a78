#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgrePrerequisites.h>

namespace Ogre
{
class RenderSystem;
class TextureUnitState;
template <typename T>
class Controller;

// A reflected object that animates or re-maps one texture unit: animating effects run
// a controller of OGRE's controller manager, mapping effects set the unit's texture
// coordinate calculation. The unit's adapter owns its effects.
class TextureEffect : public OgreObject
{
    OGRE_DECLARE_CLASS(TextureEffect)

public:
    explicit TextureEffect(const TOgreName& name = TOgreName());
    ~TextureEffect() override;

    static void createPropertySet();

    // Builds the effect's controller on the unit.
    virtual void attachToTextureUnit(TextureUnitState* unit);
    // Destroys the controller through the controller manager and forgets it.
    virtual void removeController();
    // Per-bind render state; OGRE's GL render system has no bind hook, so mapping
    // effects set the unit up when attached instead.
    virtual bool applyToRenderSystem(RenderSystem* renderSystem, std::size_t unitIndex);
    // Copies every reflected property of the class and its bases into other.
    virtual void copyPropertiesTo(TextureEffect* other) const;
    // 0 none, 1 environment map, 2 planar, 3 reflection, 4 normal, 5 projective.
    virtual std::int32_t getTexCoordCalcMethod() const;
    // Undoes what attaching did (controller and unit settings).
    virtual void stop();

    // A new effect of the same class with the same name and properties; null when the
    // class cannot be made.
    TextureEffect* cloneEffect() const;

    Controller<Real>* getController() const { return mController; }

protected:
    Controller<Real>* mController = nullptr;
};
} // namespace Ogre
