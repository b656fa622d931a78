#pragma once
#include "engine/canvas/overlay/OverlayElementFactory.h"

namespace Ogre
{
// The live and template overlays: type "Overlay".
class OverlayFactory : public OverlayElementFactory
{
public:
    OverlayElement* createElement(const TOgreName& name) override;
    const TOgreName& getTypeName() const override;
    const ClassInfo* getElementClassInfo() const override;
};
} // namespace Ogre
