#include "engine/animation/tree/IntInputInfo.h"

#include "engine/animation/tree/AnimNodeSwitchBlendByIntValue.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
namespace
{
constexpr std::uint32_t IIID = makeIdentifier("IIID");
constexpr std::uint16_t IIID_VERSION = 1;
} // namespace

AnimNode* IntInputInfo::getInputNode() const
{
    if (!mOwner)
        return nullptr;
    const std::ptrdiff_t index = this - mOwner->getInputInfos().data();
    if (index < 0 || static_cast<std::size_t>(index) >= mOwner->getInputInfos().size())
        return nullptr;
    return mOwner->getInput(static_cast<std::uint32_t>(index));
}

bool IntInputInfo::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    serialiser.writeChunkBegin(IIID, IIID_VERSION);
    serialiser.write(&blendTime);
    serialiser.writeData(&bindValue, sizeof(bindValue), 1);
    serialiser.writeData(&changedFromValue, sizeof(changedFromValue), 1);
    serialiser.writeData(&changeToValue, sizeof(changeToValue), 1);
    serialiser.writeChunkEnd(IIID);
    return true;
}

bool IntInputInfo::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    Ext::StreamSerialiser& serialiser = stream.getSerialiser();
    if (serialiser.peekNextChunkID() != IIID)
    {
        loadProperties(serialiser);
        return true;
    }
    if (!serialiser.readChunkBegin(IIID, IIID_VERSION, "IntInputInfo"))
        return true;
    serialiser.read(&blendTime);
    serialiser.readData(&bindValue, sizeof(bindValue), 1);
    serialiser.readData(&changedFromValue, sizeof(changedFromValue), 1);
    serialiser.readData(&changeToValue, sizeof(changeToValue), 1);
    serialiser.readChunkEnd(IIID);
    return true;
}

void IntInputInfo::registerProperties()
{
    NodePropertySetBuilder builder(&msClassInfo, TOgreName("OgreObject"));
    builder.add<RealProperty>(&IntInputInfo::blendTime, "BlendTime",
                              "切换到这个节点绑定值的过度时间，如果为-1则使用其父节点的过度时间，否则使用自定义过度时间");
    builder.add<IntProperty>(&IntInputInfo::bindValue, "BindValue",
                             "绑定到状态机的值，当状态机的值切换到BindValue时播放这个节点，但还需检测ChangedFromValue");
    builder.add<IntProperty>(&IntInputInfo::changedFromValue, "ChangedFromValue",
                             "从这个状态机的值转换到BindValue时，才播放这个节点。如果是-1，则总是只检测BindValue");
    builder.add<IntProperty>(&IntInputInfo::changeToValue, "ChangeToValue",
                             "当前激活的动画播放完毕后自动播放的索引，-1表示不自动播放而保持最后的姿势");
    builder.registerSet();
}
} // namespace Ogre
