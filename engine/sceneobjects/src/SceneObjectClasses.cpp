// The class records of the scene-object system, registered from one table.
#include "engine/sceneobjects/EObject.h"

namespace Ogre
{
OGRE_DEFINE_CLASS_RECORD(EObject);

namespace
{
const ClassRegistration s_sceneObjectClasses[] = {
    {&EObject::msClassInfo, "EObject", &OgreObject::msClassInfo},
};

const bool s_registered = (ClassInfo::registerClasses(s_sceneObjectClasses), true);
} // namespace
} // namespace Ogre
