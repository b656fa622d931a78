#include "engine/animation/uianim/UIAnimationArchive.h"

#include "engine/animation/track/Animation.h"
#include "engine/animation/track/AnimationTrack.h"
#include "engine/animation/uianim/UIAnimationRegistry.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/Stream.h"

#include <OgreException.h>

#include <set>
#include <vector>

namespace Ogre
{
namespace UIAnimationArchive
{
std::size_t load(const Ext::DataStreamPtr& data, SceneManager* sceneManager)
{
    if (!data || !sceneManager)
        return 0;
    const std::string name = data->getName().toString();
    Stream stream(data);
    try
    {
        if (!stream.loadAll())
        {
            stream.destroyLoadedObjects();
            engineLog(ENGINE_LOG_ERROR, "[3D] " + name + " did not load");
            return 0;
        }
    }
    catch (const Ogre::Exception& e)
    {
        stream.destroyLoadedObjects();
        engineLog(ENGINE_LOG_ERROR, "[3D] " + name + " did not load: " + e.getDescription());
        return 0;
    }
    std::vector<Ext::Animation*> animations;
    std::vector<OgreObject*> unclaimed;
    std::set<OgreObject*> seen;
    for (const ObjectBag& entry : stream.getBag())
    {
        OgreObject* object = entry.object;
        if (!object || stream.isHandleOwned(object) || !seen.insert(object).second)
            continue;
        if (auto* animation = Ext::Animation::castFrom(object))
            animations.push_back(animation);
        else if (auto* track = Ext::AnimationTrack::castFrom(object); !track || !track->getParent())
            unclaimed.push_back(object);
    }
    for (OgreObject* object : unclaimed)
        OgreObject::destroyObject(object);
    for (Ext::Animation* animation : animations)
        UIAnimationRegistry::getSingleton().addAnimation(sceneManager, animation);
    return animations.size();
}
} // namespace UIAnimationArchive
} // namespace Ogre
