#pragma once
#include "engine/canvas/overlay/OverlayElementFactory.h"

namespace Ogre
{
// Type "NeonTextArea".
class NeonTextAreaOverlayElementFactory : public OverlayElementFactory
{
public:
    OverlayElement* createElement(const TOgreName& name) override;
    const TOgreName& getTypeName() const override;
    const ClassInfo* getElementClassInfo() const override;
};
} // namespace Ogre
