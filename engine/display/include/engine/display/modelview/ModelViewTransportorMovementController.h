#pragma once
#include "engine/display/modelview/IModelViewController.h"

namespace Ogre
{
class ITransportObject;

// Kind 3: drives a transport each frame and keeps the node it names up to date. Always
// active; it belongs to no view.
class ModelViewTransportorMovementController : public IModelViewController
{
public:
    TOgreName getTypeName() const override;
    int getType() const override { return MVC_TRANSPORTOR_MOVEMENT; }
    bool activate() override { return true; }
    bool deactivate() override { return true; }
    bool isActive() const override { return true; }
    void update(float seconds) override;
    IModelView* getModelView() const override { return nullptr; }

    // Not owned; null for none.
    void setTransport(ITransportObject* transport) { mTransport = transport; }
    ITransportObject* getTransport() const { return mTransport; }

private:
    ITransportObject* mTransport = nullptr;
};
} // namespace Ogre
