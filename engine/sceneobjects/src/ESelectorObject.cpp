#include "engine/sceneobjects/ESelectorObject.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/propcontainer/VectorProperty.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/propfunc/MemberFunctionPropertyFactory.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/pick/SelectorBinding.h"
#include "engine/sceneobjects/EBodyComposerObject.h"
#include "engine/sceneobjects/IEEntityObject.h"

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreSubEntity.h>

#include <algorithm>

namespace Ogre
{
namespace
{
constexpr std::uint32_t ESLO = makeIdentifier("ESLO");

TOgreName nameOf(const std::string& text)
{
    return text.empty() ? TOgreName() : TOgreName(text);
}

const TOgreName& emptyName()
{
    static const TOgreName name;
    return name;
}
} // namespace

ESelectorObject::ESelectorObject(const TOgreName& name) : EObject(name) {}

ESelectorObject::~ESelectorObject()
{
    releaseSelectorResult(mResult);
}

void ESelectorObject::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    const TOgreName className("ESelectorObject");
    if (!system || system->getPropertySet(className))
        return;
    using B = NodePropertySetBuilder;
    auto* set = new PropertySet(className, TOgreName("EObject"));
    set->addProperty(new VectorProperty<NameList>(
        new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName()),
        B::offsetOf(&ESelectorObject::mSubEntityNames), sizeof(NameList), 0, TOgreName("SubEntityNameList"),
        "支持击中SubEntity的名字列表", TOgreName()));
    set->addProperty(createMemberFunctionProperty<NameProperty>(
        TOgreName("ResultName"), "击中这个SubEntity后将这个字符串返回给程序", TOgreName(), nullptr,
        &ESelectorObject::setResultName, &ESelectorObject::getResultName));
    system->registerPropertySet(set);
}

void ESelectorObject::undefinePropertySet()
{
    if (PropertySystem* system = PropertySystem::getSingletonPtr())
        system->unregisterPropertySet(TOgreName("ESelectorObject"));
}

const TOgreName& ESelectorObject::getResultName() const
{
    return mResult ? mResult->getName() : emptyName();
}

void ESelectorObject::setResultName(const TOgreName& name)
{
    // Acquired first: the same name keeps its one object rather than being dropped and made again.
    SelectorResultObjectPtr next = acquireSelectorResult(name);
    releaseSelectorResult(mResult);
    mResult = std::move(next);
}

EBodyLayer ESelectorObject::selectorLayer(const TOgreName& subEntityName)
{
    EBodyLayer layer;
    layer.useIndex = false;
    layer.subEntityName = subEntityName;
    layer.subEntityIndex = 0;
    layer.operation = EBodyLayer::ESO_SetSubEntitySelector;
    layer.layer = 0;
    layer.resourceName = getResultName();
    layer.alphaTest = false;
    layer.passIndex = -1;
    layer.textureUnitIndex = -1;
    layer.owner = this;
    return layer;
}

void ESelectorObject::saveData(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(ESLO, CHUNK_VERSION);
    const std::string key = mExclusiveKey.toString();
    serialiser.write(&key);
    serialiser.write(&mExclusivePriority);
    const auto count = static_cast<std::uint32_t>(mSubEntityNames.size());
    serialiser.write(&count);
    for (const TOgreName& name : mSubEntityNames)
        serialiser.writeName(name);
    serialiser.writeName(getResultName());
    serialiser.writeChunkEnd(ESLO);
}

void ESelectorObject::loadData(Ext::StreamSerialiser& serialiser)
{
    if (!serialiser.readChunkBegin(ESLO, CHUNK_VERSION, "ESelectorObject::loadData"))
    {
        engineLog(ENGINE_LOG_ERROR, "ESelectorObject::loadData: no \"ESLO\" chunk of a known version in " +
                                        serialiser.getStreamName());
        return;
    }
    std::string key, result;
    std::int32_t priority = 0;
    NameList names;
    try
    {
        serialiser.read(&key);
        serialiser.read(&priority);
        std::uint32_t count = 0;
        serialiser.read(&count);
        serialiser.checkCount(count, 4);
        names.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::string text;
            serialiser.read(&text);
            names.push_back(nameOf(text));
        }
        serialiser.read(&result);
    }
    catch (const Exception& e)
    {
        engineLog(ENGINE_LOG_ERROR, "ESelectorObject::loadData: damaged \"ESLO\" chunk in " +
                                        serialiser.getStreamName() + ": " + e.getDescription());
        serialiser.readChunkEnd(ESLO);
        return;
    }
    serialiser.readChunkEnd(ESLO);
    mExclusiveKey = nameOf(key);
    mExclusivePriority = priority;
    mSubEntityNames = std::move(names);
    setResultName(nameOf(result));
}

namespace
{
// The composer the layers go to; null (with a line) where no entity is above: file data
// must not end the process.
EBodyComposerObject* composerFor(EObject* object, IEEntityObject*& parent, const char* step)
{
    parent = IEEntityObject::castFrom(object->getParent());
    EBodyComposerObject* composer = parent ? parent->getBodyComposer() : nullptr;
    if (!composer)
        engineLog(ENGINE_LOG_ERROR,
                  std::string("ESelectorObject::") + step + ": [" + object->getName().toString() + "] " +
                      (parent ? "has no body composer above it" : "is not under an entity") +
                      ": its sub-entities are not selected");
    return composer;
}
} // namespace

void ESelectorObject::prepare()
{
    if (mApplied)
        return;
    mApplied = true;
    if (mSubEntityNames.empty())
        return;
    IEEntityObject* parent = nullptr;
    EBodyComposerObject* composer = composerFor(this, parent, "prepare");
    if (!composer)
        return;
    for (const TOgreName& name : mSubEntityNames)
        composer->getRequest().layers.push_back(selectorLayer(name));
}

void ESelectorObject::destroyInstance()
{
    if (!mApplied)
        return;
    mApplied = false;
    if (mSubEntityNames.empty())
        return;
    IEEntityObject* parent = nullptr;
    EBodyComposerObject* composer = composerFor(this, parent, "destroyInstance");
    if (!composer)
        return;
    std::vector<EBodyLayer>& layers = composer->getRequest().layers;
    for (const TOgreName& name : mSubEntityNames)
    {
        auto it = std::find(layers.begin(), layers.end(), selectorLayer(name));
        if (it != layers.end())
            layers.erase(it);
    }
    Entity* entity = parent->getEntity();
    if (!entity)
        return;
    for (std::size_t i = 0; i < entity->getNumSubEntities(); ++i)
    {
        SubEntity* sub = entity->getSubEntity(i);
        if (Ext::getRenderableSelector(*sub, entity) == this)
            Ext::setSelector(sub->getUserObjectBindings(), nullptr);
    }
}

void ESelectorObject::unload()
{
    destroyInstance();
    setInstanceState(0);
}
} // namespace Ogre
