#pragma once
#include "engine/core/object/ObjectFactory.h"
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class ClassInfo;
class OverlayElement;
class OverlayManager;

// Makes the elements of one type for the overlay manager and, by class name, for the
// engine's object streams.
class OverlayElementFactory : public ObjectFactory
{
public:
    ~OverlayElementFactory() override = default;

    OgreObject* createInstance(const TOgreName& name) override;
    virtual OverlayElement* createElement(const TOgreName& name) = 0;
    // Null is ignored.
    virtual void destroyElement(OverlayElement* element);
    virtual const TOgreName& getTypeName() const = 0;
    virtual const ClassInfo* getElementClassInfo() const = 0;

    // Enters the factory in the manager's table (replacing one of the same type) and in
    // the engine's factory registry under the element's class name.
    void registerWith(OverlayManager& manager);
};
} // namespace Ogre
