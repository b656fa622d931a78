#include "engine/sceneobjects/EContainerObject.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/sceneobjects/EEntityObject.h"

#include <OgreException.h>

namespace Ogre
{
namespace
{
constexpr std::uint32_t CTNO = makeIdentifier("CTNO");

const TOgreName& emptyName()
{
    static const TOgreName name;
    return name;
}

// Keys in map order, priorities from the highest down, each list in order.
template <class Call> void forEachChild(const EObject::ChildMap& children, Call&& call)
{
    for (const auto& group : children)
        for (auto entry = group.second.rbegin(); entry != group.second.rend(); ++entry)
            for (EObject* child : entry->second)
                if (!call(child))
                    return;
}
} // namespace

void EContainerObject::saveData(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(CTNO, CHUNK_VERSION);
    const std::string key = mExclusiveKey.toString();
    serialiser.write(&key);
    serialiser.write(&mExclusivePriority);
    serialiser.writeChunkEnd(CTNO);
}

void EContainerObject::loadData(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk =
        serialiser.readChunkBegin(CTNO, CHUNK_VERSION, "EContainerObject::loadData");
    if (!chunk)
    {
        engineLog(ENGINE_LOG_ERROR, "EContainerObject::loadData: no \"CTNO\" chunk of a known version in " +
                                        serialiser.getStreamName());
        return;
    }
    if (chunk->version >= 2)
    {
        try
        {
            std::string key;
            std::int32_t priority = 0;
            serialiser.read(&key);
            serialiser.read(&priority);
            mExclusiveKey = key.empty() ? TOgreName() : TOgreName(key);
            mExclusivePriority = priority;
        }
        catch (const Exception& e)
        {
            engineLog(ENGINE_LOG_ERROR, "EContainerObject::loadData: damaged \"CTNO\" chunk in " +
                                            serialiser.getStreamName() + ": " + e.getDescription());
        }
    }
    serialiser.readChunkEnd(CTNO);
}

EBodyComposerObject* EContainerObject::getBodyComposer()
{
    IEEntityObject* parent = IEEntityObject::castFrom(getParent());
    return parent ? parent->getBodyComposer() : nullptr;
}

Entity* EContainerObject::getEntity() const
{
    const IEEntityObject* parent = IEEntityObject::castFrom(static_cast<const OgreObject*>(getParent()));
    return parent ? parent->getEntity() : nullptr;
}

const TOgreName& EContainerObject::getMeshName() const
{
    const IEEntityObject* parent = IEEntityObject::castFrom(static_cast<const OgreObject*>(getParent()));
    return parent ? parent->getMeshName() : emptyName();
}

EEntityObject* EContainerObject::getEntityObject()
{
    EEntityObject* found = nullptr;
    forEachChild(getChildren(),
                 [&found](EObject* child)
                 {
                     IEEntityObject* entity = IEEntityObject::castFrom(child);
                     if (!entity)
                         return true;
                     found = entity->getEntityObject();
                     return false;
                 });
    return found;
}

void EContainerObject::collectEntityObjects(std::vector<EEntityObject*>& objects)
{
    forEachChild(getChildren(),
                 [&objects](EObject* child)
                 {
                     if (IEEntityObject* entity = IEEntityObject::castFrom(child))
                         entity->collectEntityObjects(objects);
                     return true;
                 });
}
} // namespace Ogre
