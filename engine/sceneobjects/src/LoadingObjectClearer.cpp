#include "engine/sceneobjects/LoadingObjectClearer.h"

namespace Ogre
{
bool LoadingObjectClearer::visit(EObject* object, int /*depth*/)
{
    if (EObject* root = object->getLoadingRoot())
    {
        root->getLoadingSet().erase(object);
        root->finishTreeIfComplete();
        object->setLoadingRoot(nullptr);
    }
    return true;
}
} // namespace Ogre
