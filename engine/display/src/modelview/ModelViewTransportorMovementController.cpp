#include "engine/display/modelview/ModelViewTransportorMovementController.h"

#include "engine/sceneobjects/ITransportObject.h"

#include <OgreSceneNode.h>

namespace Ogre
{
TOgreName ModelViewTransportorMovementController::getTypeName() const
{
    static const TOgreName name("ModelViewTransportorMovementController");
    return name;
}

void ModelViewTransportorMovementController::update(float seconds)
{
    if (!mTransport)
        return;
    mTransport->update(seconds);
    if (SceneNode* node = mTransport->getPlacement().node)
        node->_update(true, false);
}
} // namespace Ogre
