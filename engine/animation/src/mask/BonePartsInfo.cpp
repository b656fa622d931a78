#include "engine/animation/mask/BonePartsInfo.h"

#include "engine/animation/mask/BoneWeightMethod.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/ObjectPtrProperty.h"
#include "engine/core/stream/Linker.h"

namespace Ogre
{
namespace
{
constexpr std::uint32_t BPIF = makeIdentifier("BPIF");
}

BoneWeightMethod* BonePartsInfo::getWeightMethod() const
{
    return BoneWeightMethod::castFrom(mMethod.get());
}

void BonePartsInfo::computeBoneWeights(AnimEntity* owner)
{
    BoneWeightMethod* method = getWeightMethod();
    if (boneWeights.empty() && method && owner)
        method->computeBoneWeights(owner, boneWeights);
}

bool BonePartsInfo::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.writeChunkBegin(BPIF, 1);
    serialiser.writeData(&changeToValue, sizeof(changeToValue), 1);
    const std::uint32_t key = stream.getObjectKey(mMethod.get());
    serialiser.write(&key);
    serialiser.writeChunkEnd(BPIF);
    return true;
}

bool BonePartsInfo::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    if (serialiser.peekNextChunkID() != BPIF)
    {
        loadProperties(serialiser);
        return true;
    }
    serialiser.readChunkBegin();
    serialiser.readData(&changeToValue, sizeof(changeToValue), 1);
    std::uint32_t key = 0;
    serialiser.read(&key);
    serialiser.readChunkEnd(BPIF);
    if (linker)
        linker->addReference(key);
    return true;
}

bool BonePartsInfo::postLoad(Stream& stream, Linker* linker)
{
    const std::uint32_t key = linker ? linker->nextReference() : 0;
    OgreObjectPtr method = key ? stream.getSharedObject(key) : OgreObjectPtr();
    if (BoneWeightMethod::castFrom(method.get()))
        mMethod = method;
    return true;
}

bool BonePartsInfo::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    if (OgreObject* method = mMethod.get())
        method->addToStream(stream, 0);
    return true;
}

void BonePartsInfo::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("OgreObject"));
    builder.add<IntProperty>(&BonePartsInfo::changeToValue, "ChangeToValue",
                             "当前激活的动画播放完毕后自动播放的索引，-1表示不自动播放而保持最后的姿势");
    builder.add<ObjectPtrProperty>(&BonePartsInfo::mMethod, "BoneWeightMethod", "设置骨头权重的方法", 32);
    builder.registerSet();
}
} // namespace Ogre
