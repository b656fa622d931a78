#include "engine/core/proptype/PropertyTransfer.h"

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(PropertyTransfer, "PropertyTransfer", &OgreObject::msClassInfo);
} // namespace Ogre
