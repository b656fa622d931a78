#include "engine/display/renderer/EngineSceneManager.h"

#include "engine/render/scene/SceneManager.h"
#include "engine/render/scene/SceneManagerFactory.h"

#include <OgreRoot.h>

namespace Ogre
{
SceneManager* createEngineSceneManager(Root& root, const std::string& name)
{
    // One factory for every root of the process; it outlives them all.
    static Ext::SceneManagerFactory factory(Ext::SceneManager::TYPE_NAME);
    const SceneManagerEnumerator::MetaDataList& types = root.getSceneManagerMetaData();
    bool registered = false;
    for (const SceneManagerMetaData* type : types)
        registered = registered || type->typeName == Ext::SceneManager::TYPE_NAME;
    if (!registered)
        root.addSceneManagerFactory(&factory);
    return root.createSceneManager(Ext::SceneManager::TYPE_NAME, name);
}
} // namespace Ogre
