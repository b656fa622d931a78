#include "engine/scene2d/resource/ImageObjectResource.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/IntProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/stream/StreamSerialiser.h"

namespace Ogre
{
namespace
{
const char* const BLEND_FACTOR_TEXT =
    "需启用自定义混合方式, 设置此渲染通路与场景中现有的内容混合的方式。最终被写入渲染目标的颜色结果是(纹理颜色 * "
    "SourceBlendFactor) + (已存在的像素颜色 * DestBlendFactor)。\r\n"
    "SourceBlendFactor和DestBlendFactor的常用设置如下：\r\n"
    "ADD 设置 ONE ONE\r\n"
    "Modulate 设置 DEST_COLOUR ZERO\r\n"
    "ColourBlend 设置 SRC_COLOUR 1-SRC_COLOUR\r\n"
    "AlphaBlend 设置 SRC_ALPHA 1-SRC_ALPHA";

IntProperty* blendFactorProperty(std::int32_t offset, const char* name)
{
    auto* property =
        new IntProperty(offset, sizeof(std::int32_t), 0, TOgreName(name), BLEND_FACTOR_TEXT, TOgreName());
    property->addEnumValue("ONE，常数值1.0", 0);
    property->addEnumValue("ZERO，常数值0.0", 1);
    property->addEnumValue("DEST_COLOUR，已存在的像素颜色", 2);
    property->addEnumValue("SOURCE_COLOUR，纹理像素颜色", 3);
    property->addEnumValue("1 - DEST_COLOUR", 4);
    property->addEnumValue("1 - SOURCE_COLOUR", 5);
    property->addEnumValue("DEST_ALPHA，已存在的像素alpha值", 6);
    property->addEnumValue("SOURCE_ALPHA，纹理像素alpha值", 7);
    property->addEnumValue("1 - DEST_ALPHA", 8);
    property->addEnumValue("1 - SOURCE_ALPHA", 9);
    return property;
}
} // namespace

ImageObjectResource::ImageObjectResource(Ext::ResourceManager* creator, const TOgreName& name,
                                         ResourceHandle handle, bool isManual, ManualResourceLoader* loader)
    : ObjectResource(creator, name, handle, isManual, loader)
{
}

void ImageObjectResource::saveContent(Ext::StreamSerialiser& serialiser)
{
    ObjectResource::saveContent(serialiser);
    serialiser.write(&mAnchor);
    serialiser.write(&mSceneBlendType);
    serialiser.write(&mUseCustomBlendType);
    serialiser.write(&mSourceBlendFactor);
    serialiser.write(&mDestBlendFactor);
    serialiser.write(&mDepthBufferWrite);
    serialiser.write(&mColour);
    const auto count = static_cast<std::uint32_t>(mSegments.size());
    serialiser.write(&count);
    for (const Segment& segment : mSegments)
    {
        const Real values[3] = {segment.start, segment.length, segment.zLayer};
        serialiser.write(values, 3);
    }
}

void ImageObjectResource::loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion)
{
    ObjectResource::loadContent(serialiser, orbfVersion);
    serialiser.read(&mAnchor);
    if (orbfVersion == 1)
    {
        bool transparent = false;
        serialiser.read(&transparent);
        mSceneBlendType = transparent ? SBT_TRANSPARENT_ALPHA : SBT_REPLACE;
    }
    else
    {
        serialiser.read(&mSceneBlendType);
    }
    if (orbfVersion == NEWEST_LAYOUT || orbfVersion >= 3)
    {
        serialiser.read(&mUseCustomBlendType);
        serialiser.read(&mSourceBlendFactor);
        serialiser.read(&mDestBlendFactor);
        serialiser.read(&mDepthBufferWrite);
    }
    serialiser.read(&mColour);
    std::uint32_t count = 0;
    serialiser.read(&count);
    serialiser.checkCount(count, 3 * sizeof(float));
    SegmentList segments(count);
    for (Segment& segment : segments)
    {
        Real values[3];
        serialiser.read(values, 3);
        segment = Segment{values[0], values[1], values[2]};
    }
    mSegments.swap(segments);
}

bool ImageObjectResource::copyValues(ObjectResource& other) const
{
    if (!ObjectResource::copyValues(other))
        return false;
    auto& image = static_cast<ImageObjectResource&>(other);
    image.mAnchor = mAnchor;
    image.mSegments = mSegments;
    image.mSceneBlendType = mSceneBlendType;
    image.mUseCustomBlendType = mUseCustomBlendType;
    image.mSourceBlendFactor = mSourceBlendFactor;
    image.mDestBlendFactor = mDestBlendFactor;
    image.mDepthBufferWrite = mDepthBufferWrite;
    image.mColour = mColour;
    return true;
}

void ImageObjectResource::insertSegmentBefore(std::size_t index)
{
    if (index <= mSegments.size())
        mSegments.insert(mSegments.begin() + static_cast<std::ptrdiff_t>(index), Segment());
}

void ImageObjectResource::insertSegmentAfter(std::size_t index)
{
    insertSegmentBefore(index + 1);
}

void ImageObjectResource::removeSegment(std::size_t index)
{
    if (index < mSegments.size())
        mSegments.erase(mSegments.begin() + static_cast<std::ptrdiff_t>(index));
}

const Segment* ImageObjectResource::getSegment(std::size_t index) const
{
    return index < mSegments.size() ? &mSegments[index] : nullptr;
}

void ImageObjectResource::setCustomBlending(bool use, std::int32_t source, std::int32_t dest, bool depthWrite)
{
    mUseCustomBlendType = use;
    mSourceBlendFactor = source;
    mDestBlendFactor = dest;
    mDepthBufferWrite = depthWrite;
}

void ImageObjectResource::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("ImageObjectResource")))
        return;
    using B = NodePropertySetBuilder;
    using I = ImageObjectResource;
    const TOgreName group;
    auto* set = new PropertySet(TOgreName("ImageObjectResource"), TOgreName("ObjectResource"));
    auto* blendType = new IntProperty(B::offsetOf(&I::mSceneBlendType), sizeof(std::int32_t), 0,
                                      TOgreName("SceneBlendType"), "混合方式, 自定义混合方式设置时忽略此项", group);
    blendType->addEnumValue("SBT_REPLACE", SBT_REPLACE);
    blendType->addEnumValue("SBT_MODULATE", SBT_MODULATE);
    blendType->addEnumValue("SBT_ADD", SBT_ADD);
    blendType->addEnumValue("SBT_TRANSPARENT_COLOUR", SBT_TRANSPARENT_COLOUR);
    blendType->addEnumValue("SBT_TRANSPARENT_ALPHA", SBT_TRANSPARENT_ALPHA);
    set->addProperty(blendType);
    set->addProperty(new BoolProperty(B::offsetOf(&I::mUseCustomBlendType), sizeof(bool), 0,
                                      TOgreName("UseCustomBlendType"),
                                      "启用自定义的混合方式，忽略SceneBlendType的设置", group));
    set->addProperty(blendFactorProperty(B::offsetOf(&I::mSourceBlendFactor), "SourceSceneBlendFactor"));
    set->addProperty(blendFactorProperty(B::offsetOf(&I::mDestBlendFactor), "DestSceneBlendFactor"));
    set->addProperty(new BoolProperty(B::offsetOf(&I::mDepthBufferWrite), sizeof(bool), 0,
                                      TOgreName("DepthBufferWriteEnable"), "允许写入深度缓存, 需启用自定义混合方式",
                                      group));
    set->addProperty(
        new ColourProperty(B::offsetOf(&I::mColour), sizeof(ColourValue), 0, TOgreName("Color"), "颜色混合", group));
    set->addProperty(
        new Vector2Property(B::offsetOf(&I::mAnchor), sizeof(Vector2), 0, TOgreName("Anchor"), "锚点位置", group));
    system->registerPropertySet(set);
}
} // namespace Ogre
