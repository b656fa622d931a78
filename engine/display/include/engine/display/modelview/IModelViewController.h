#pragma once
#include "engine/core/memory/AllocatedObject.h"
#include "engine/core/name/TOgreName.h"

namespace Ogre
{
class IModelView;

// The controller kinds; the value indexes a model view's controller slots.
enum ModelViewControllerType : int
{
    MVC_LOCAL_ANIMATION = 0,
    MVC_MOVEMENT = 1,
    MVC_ANIMATION_TRACK = 2,
    MVC_TRANSPORTOR_MOVEMENT = 3,
    MVC_UNUSED = 4,
    MVC_INSTANCE = 5,
    MVC_ALL_ROLE = 6,
    MVC_MAIN_ROLE = 7,
    MVC_MAIN_CAMERA = 8,
    MVC_APPEARANCE = 9,
    MVC_UI_ANIMATION = 10,
    MVC_COUNT = 11,
};

// One behaviour of a model view, updated by the view every frame. Built with its view;
// activated when the view registers it.
class IModelViewController : public Ext::GeneralAllocatedObject
{
public:
    virtual ~IModelViewController() = default;
    virtual TOgreName getTypeName() const = 0;
    virtual int getType() const = 0;
    virtual bool activate() = 0;
    virtual bool deactivate() = 0;
    virtual bool isActive() const = 0;
    virtual void update(float seconds) = 0;
    virtual IModelView* getModelView() const = 0;
    virtual void setVisible(bool) {}
};
} // namespace Ogre
