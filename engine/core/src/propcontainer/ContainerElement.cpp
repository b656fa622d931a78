#include "engine/core/propcontainer/ContainerElement.h"

#include "engine/core/log/EngineLog.h"

#include <set>

namespace Ogre
{
bool refuseContainerObject(OgreObject* object, const char* elementClass)
{
    engineLog(ENGINE_LOG_CRITICAL, "container of " + std::string(elementClass) + ": an object of class " +
                                       object->getClassInfo()->getName().toString() + " cannot be held, dropped");
    if (!OgreObject::destroyObject(object))
        delete object;
    return false;
}

void destroyContainerObjects(std::vector<OgreObject*> objects, std::vector<OgreObject*> keep)
{
    // In container order; each object once.
    std::set<OgreObject*> done(keep.begin(), keep.end());
    for (OgreObject* object : objects)
    {
        if (object && done.insert(object).second)
            OgreObject::destroyObject(object);
    }
}
} // namespace Ogre
