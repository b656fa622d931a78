#include "engine/render/skeleton/BoneFactory.h"

#include "engine/core/log/EngineLog.h"

namespace Ogre
{
namespace Ext
{
OgreObject* BoneFactory::createInstance(const TOgreName& name)
{
    engineLog(ENGINE_LOG_ERROR, std::string("Bone: cannot create [") + name.c_str() +
                                    "]: OGRE makes bones only inside their skeleton");
    return nullptr;
}
} // namespace Ext
} // namespace Ogre
