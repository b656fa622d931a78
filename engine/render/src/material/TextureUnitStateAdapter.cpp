#include "engine/render/material/TextureUnitStateAdapter.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/propcontainer/ContainerElement.h"
#include "engine/core/propcontainer/VectorProperty.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/RadianProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/effect/EnviromentMapEffect.h"
#include "engine/render/effect/ProjectiveTextureEffect.h"
#include "engine/render/effect/RotateEffect.h"
#include "engine/render/effect/TextureUVAnimationEffect.h"
#include "engine/render/effect/TransformEffect.h"
#include "engine/render/effect/UScrollEffect.h"
#include "engine/render/effect/UVScrollEffect.h"
#include "engine/render/effect/VScrollEffect.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/ddslink/PixelFormatNumbers.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderTables.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreMaterial.h>
#include <OgrePixelFormat.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <algorithm>

namespace Ogre
{
namespace Ext
{
namespace
{
using A = TextureUnitStateAdapter;


Material* materialOf(const TextureUnitState& unit)
{
    Pass* pass = unit.getParent();
    Technique* technique = pass ? pass->getParent() : nullptr;
    return technique ? technique->getParent() : nullptr;
}

// Drops a frame texture nobody else uses, through the engine's policy of the texture
// manager; one that others still use stays loaded.
void releaseIfUnreferenced(const String& name)
{
    TextureManager* textures = TextureManager::getSingletonPtr();
    ResourceManagerHelper* helper = textures ? ResourceManagerHelper::find(textures) : nullptr;
    if (!helper)
    {
        engineLog(ENGINE_LOG_CRITICAL, "纹理管理器没有引擎的资源策略，不释放纹理[" + name + "]");
        return;
    }
    helper->releaseIfUnreferenced(name);
}

// The classes a unit holds one of at most.
bool isSingle(const ClassInfo* info)
{
    return info == EnviromentMapEffect::getStaticClassInfo() || info == UScrollEffect::getStaticClassInfo() ||
           info == VScrollEffect::getStaticClassInfo() || info == UVScrollEffect::getStaticClassInfo() ||
           info == RotateEffect::getStaticClassInfo() || info == TextureUVAnimationEffect::getStaticClassInfo() ||
           info == ProjectiveTextureEffect::getStaticClassInfo();
}

void setColourBlend(TextureUnitState& u, LayerBlendModeEx mode)
{
    u.setColourOperationEx(mode.operation, mode.source1, mode.source2, mode.colourArg1, mode.colourArg2, mode.factor);
}

void setAlphaBlend(TextureUnitState& u, LayerBlendModeEx mode)
{
    u.setAlphaOperation(mode.operation, mode.source1, mode.source2, mode.alphaArg1, mode.alphaArg2, mode.factor);
}

const TableIntProperty::Table& addressUV()
{
    static const TableIntProperty::Table table = {
        {"WRAP，任何超过1.0的值都被置为0.0。纹理被重复一次。", 0},
        {"MIRROR，超过1.0的值被固定为1.0。超过1.0的其它地方的纹理，沿用最后像素的纹理。用于当叠加过滤时，需要从0.0到1.0精确覆盖且没有模糊边界的纹理。",
         1},
        {"CLAMP，每到边界处纹理翻转，意思就是每个1.0 u或者v处纹理被镜像翻转。", 2},
        {"BORDER，超出[0.0, 1.0]范围的值都被置为边界色，也可以设置BorderColour属性。", 3},
    };
    return table;
}

const TableIntProperty::Table& addressW()
{
    static const TableIntProperty::Table table = {
        {"WRAP，任何超过1.0的值都被置为0.0。纹理被重复一次。", 0},
        {"MIRROR，每到边界处纹理翻转，意思就是每个1.0 u或者v处纹理被镜像翻转。", 1},
        {"CLAMP，超过1.0的值被固定为1.0。超过1.0的其它地方的纹理，沿用最后像素的纹理。用于当叠加过滤时，需要从0.0到1.0精确覆盖且没有模糊边界的纹理。",
         2},
        {"BORDER，超出[0.0, 1.0]范围的值都被置为边界色，可以设置BorderColour属性来指定边界颜色。", 3},
    };
    return table;
}

const TableIntProperty::Table& blendOperations()
{
    static const TableIntProperty::Table table = {
        {"SOURCE1", 0},     {"SOURCE2", 1},
        {"MODULATE", 2},    {"MODULATE_X2，加亮2倍", 3},
        {"MODULATE_X4，加亮4倍", 4}, {"ADD", 5},
        {"ADD_SIGNED", 6},  {"ADD_SMOOTH", 7},
        {"SUBTRACT", 8},    {"BLEND_DIFFUSE_ALPHA", 9},
        {"BLEND_TEXTURE_ALPHA", 10}, {"BLEND_CURRENT_ALPHA", 11},
        {"BLEND_MANUAL", 12}, {"DOTPRODUCT", 13},
        {"BLEND_DIFFUSE_COLOUR", 14},
    };
    return table;
}

const TableIntProperty::Table& blendSources()
{
    static const TableIntProperty::Table table = {
        {"CURRENT", 0}, {"TEXTURE", 1}, {"DIFFUSE", 2}, {"SPECULAR", 3}, {"MANUAL", 4}};
    return table;
}

// The stored numbers 0 to 37, each named as OGRE's pixel utilities name its format;
// the one OGRE dropped keeps its old name.
TableIntProperty::Table pixelFormats()
{
    TableIntProperty::Table table;
    for (std::int32_t number = 0; number < 38; ++number)
    {
        const PixelFormat format = PixelFormatNumbers::fromFileNumber(static_cast<std::uint32_t>(number));
        table.emplace_back(number != 0 && format == PF_UNKNOWN ? String("PF_A4L4") : PixelUtil::getFormatName(format),
                           number);
    }
    return table;
}

const TableIntProperty::Table& filterOptions()
{
    static const TableIntProperty::Table table = {{"NONE", 0}, {"POINT", 1}, {"LINEAR", 2}, {"ANISOTROPIC", 3}};
    return table;
}
} // namespace

TextureUnitStateAdapter::TextureUnitStateAdapter(TextureUnitState* unit) : RenderObjectAdapter(unit)
{
}

TextureUnitStateAdapter::~TextureUnitStateAdapter()
{
    // A unit whose load failed half-way still holds the list as read: empty slots and
    // objects of other classes included.
    for (OgreObject* effect : mEffects)
    {
        if (!effect)
            continue;
        if (TextureEffect* running = TextureEffect::castFrom(effect))
            running->stop();
        destroyObject(effect);
    }
    mEffects.clear();
}

TextureUnitStateAdapter* TextureUnitStateAdapter::of(TextureUnitState* unit)
{
    if (!unit)
        return nullptr;
    Material* material = materialOf(*unit);
    const void* group = MaterialAdapter::groupOf(material, unit);
    // The material's adapter listens for the loads that attach the unit's effects.
    if (material && !AdapterTable::find(material))
        MaterialAdapter::of(material);
    auto* adapter = static_cast<TextureUnitStateAdapter*>(
        AdapterTable::obtain(unit, group, [unit] { return new TextureUnitStateAdapter(unit); }));
    adapter->refreshChildren();
    return adapter;
}

TextureUnitStateAdapter* TextureUnitStateAdapter::create(const TOgreName& name)
{
    TextureUnitState* unit = MaterialStaging::createUnit();
    unit->setName(fromName(name));
    return of(unit);
}

void TextureUnitStateAdapter::adoptInto(Pass& pass)
{
    MaterialStaging::adoptUnit(getUnit(), pass);
    refreshChildren();
}

bool TextureUnitStateAdapter::isActive() const
{
    Material* material = materialOf(getUnit());
    return material && material->isLoaded() && getUnit().getParent()->getParent()->isSupported();
}

void TextureUnitStateAdapter::refreshChildren()
{
    mFrames.clear();
    const TextureUnitState& unit = getUnit();
    for (unsigned int frame = 0; frame < unit.getNumFrames(); ++frame)
        mFrames.push_back(RenderObjectAdapter::toName(unit.getFrameTextureName(frame)));
}

bool TextureUnitStateAdapter::hasTexture(const char* key) const
{
    // OGRE 1.12 keeps the format, mipmaps and alpha flag on the frame's texture.
    const bool has = getUnit().getNumFrames() > 0 && !getUnit().getTextureName().empty();
    if (!has && key)
        engineLog(ENGINE_LOG_CRITICAL, std::string("纹理单元没有纹理，不能设置") + key + "，纹理单元[" + getUnit().getName() + "]");
    return has;
}

void TextureUnitStateAdapter::flagPassHash()
{
    if (Pass* pass = getUnit().getParent())
    {
        if (PassAdapter* adapter = static_cast<PassAdapter*>(AdapterTable::find(pass)))
            adapter->dirtyHash();
    }
}

void TextureUnitStateAdapter::framesChanged()
{
    TextureUnitState& unit = getUnit();
    std::vector<String> names;
    // OGRE refuses a frame without a name.
    for (const TOgreName& frame : mFrames)
    {
        if (!frame.isNone())
            names.push_back(frame.toString());
    }
    if (!isActive())
    {
        // OGRE keeps the names and loads them with the material.
        unit.setAnimatedTextureName(names, unit.getAnimationDuration());
        flagPassHash();
        return;
    }
    std::vector<String> previous;
    for (unsigned int frame = 0; frame < unit.getNumFrames(); ++frame)
        previous.push_back(unit.getFrameTextureName(frame));
    // Drops the unit's references to the old frames, then loads the new ones.
    unit._unload();
    unit.setAnimatedTextureName(names, unit.getAnimationDuration());
    if (!unit.isLoaded())
        unit._load();
    for (const String& name : previous)
    {
        if (std::find(names.begin(), names.end(), name) == names.end())
            releaseIfUnreferenced(name);
    }
    applyEffects();
    flagPassHash();
}

void TextureUnitStateAdapter::reloadFrames()
{
    refreshChildren();
    framesChanged();
}

void TextureUnitStateAdapter::setAnimationDuration(float duration)
{
    TextureUnitState& unit = getUnit();
    std::vector<String> names;
    for (unsigned int frame = 0; frame < unit.getNumFrames(); ++frame)
    {
        if (!unit.getFrameTextureName(frame).empty())
            names.push_back(unit.getFrameTextureName(frame));
    }
    // OGRE keeps a running frame animator when the duration becomes 0: unloading the
    // unit destroys it, and loading makes a new one only for a duration.
    const bool active = isActive();
    if (active)
        unit._unload();
    unit.setAnimatedTextureName(names, duration);
    if (active)
    {
        unit._load();
        applyEffects();
    }
}

void TextureUnitStateAdapter::effectsChanged()
{
    dropForeignEffects();
    if (isActive())
        applyEffects();
}

void TextureUnitStateAdapter::dropForeignEffects()
{
    // The list property takes any object, and a damaged file leaves an empty slot where
    // its graph had no root: only effects stay.
    std::vector<OgreObject*> foreign;
    std::size_t empty = 0;
    for (auto it = mEffects.begin(); it != mEffects.end();)
    {
        if (*it && (*it)->isKindOf(TextureEffect::getStaticClassInfo()))
        {
            ++it;
            continue;
        }
        if (!*it)
            ++empty;
        else if (std::find(foreign.begin(), foreign.end(), *it) == foreign.end())
            foreign.push_back(*it);
        it = mEffects.erase(it);
    }
    if (empty)
        engineLog(ENGINE_LOG_ERROR, "纹理单元[" + getUnit().getName() + "]的效果列表有空项，已丢弃");
    for (OgreObject* object : foreign)
        refuseContainerObject(object, "TextureEffect");
}

void TextureUnitStateAdapter::applyEffects()
{
    for (OgreObject* effect : mEffects)
        static_cast<TextureEffect*>(effect)->attachToTextureUnit(&getUnit());
}

void TextureUnitStateAdapter::stopEffects()
{
    for (OgreObject* effect : mEffects)
        static_cast<TextureEffect*>(effect)->stop();
}

void TextureUnitStateAdapter::unload()
{
    stopEffects();
    const TextureUnitState& unit = getUnit();
    for (unsigned int frame = 0; frame < unit.getNumFrames(); ++frame)
        releaseIfUnreferenced(unit.getFrameTextureName(frame));
}

void TextureUnitStateAdapter::removeEffects(const ClassInfo* effectClass)
{
    for (auto it = mEffects.begin(); it != mEffects.end();)
    {
        if ((*it)->getClassInfo() == effectClass)
        {
            static_cast<TextureEffect*>(*it)->stop();
            destroyObject(*it);
            it = mEffects.erase(it);
        }
        else
            ++it;
    }
}

void TextureUnitStateAdapter::addEffect(TextureEffect* effect)
{
    if (!effect)
        return;
    if (isSingle(effect->getClassInfo()))
        removeEffects(effect->getClassInfo());
    if (isActive())
        effect->attachToTextureUnit(&getUnit());
    mEffects.push_back(effect);
}

void TextureUnitStateAdapter::setProjectiveTexturing(bool enable, const Frustum* projector)
{
    if (!enable)
    {
        removeEffects(ProjectiveTextureEffect::getStaticClassInfo());
        return;
    }
    auto* effect = new ProjectiveTextureEffect();
    effect->setFrustum(projector);
    addEffect(effect);
}

void TextureUnitStateAdapter::setEnvironmentMap(bool enable, std::int32_t envType)
{
    if (!enable)
    {
        removeEffects(EnviromentMapEffect::getStaticClassInfo());
        return;
    }
    auto* effect = new EnviromentMapEffect();
    effect->mEnvType = envType;
    addEffect(effect);
}

void TextureUnitStateAdapter::setRotateAnimation(float speed)
{
    removeEffects(RotateEffect::getStaticClassInfo());
    auto* effect = new RotateEffect();
    effect->mSpeed = speed;
    addEffect(effect);
}

void TextureUnitStateAdapter::setScrollAnimation(float uSpeed, float vSpeed)
{
    removeEffects(UScrollEffect::getStaticClassInfo());
    removeEffects(VScrollEffect::getStaticClassInfo());
    removeEffects(UVScrollEffect::getStaticClassInfo());
    if (uSpeed == vSpeed)
    {
        auto* effect = new UVScrollEffect();
        effect->mSpeed = uSpeed;
        addEffect(effect);
        return;
    }
    if (uSpeed != 0.0f)
    {
        auto* effect = new UScrollEffect();
        effect->mSpeed = uSpeed;
        addEffect(effect);
    }
    if (vSpeed != 0.0f)
    {
        auto* effect = new VScrollEffect();
        effect->mSpeed = vSpeed;
        addEffect(effect);
    }
}

void TextureUnitStateAdapter::setTransformAnimation(std::int32_t transformType, std::int32_t waveType, float base,
                                                    float frequency, float phase, float amplitude)
{
    removeEffects(TransformEffect::getStaticClassInfo());
    auto* effect = new TransformEffect();
    effect->mTransformType = transformType;
    effect->mWaveType = waveType;
    effect->mBase = base;
    effect->mFrequency = frequency;
    effect->mPhase = phase;
    effect->mAmplitude = amplitude;
    addEffect(effect);
}

void TextureUnitStateAdapter::setUVAnimation(std::int32_t gridStart, std::int32_t gridCount, std::int32_t gridCols,
                                             std::int32_t gridRows, float playSpeed)
{
    removeEffects(TextureUVAnimationEffect::getStaticClassInfo());
    auto* effect = new TextureUVAnimationEffect();
    effect->mGridStart = gridStart;
    effect->mGridCount = gridCount;
    effect->mGridCols = gridCols;
    effect->mGridRows = gridRows;
    effect->mPlaySpeed = playSpeed;
    effect->mLoop = true;
    addEffect(effect);
}

bool TextureUnitStateAdapter::addToStream(Stream& stream, std::uint8_t include)
{
    if (!RenderObjectAdapter::addToStream(stream, include))
        return false;
    for (OgreObject* effect : mEffects)
        effect->addToStream(stream, 0);
    return true;
}

void TextureUnitStateAdapter::createPropertySet()
{
    RenderPropertySetBuilder<A> b("TextureUnitState", "OgreObject");
    {
        auto* element = new NameProperty(0, sizeof(TOgreName), 0, TOgreName(), "", TOgreName(),
                                         PropertyNotifier<A>::create(&A::framesChanged));
        b.add(new VectorProperty<std::vector<TOgreName>>(
            element, NodePropertySetBuilder::offsetOf(&A::mFrames), sizeof(std::vector<TOgreName>), 0,
            TOgreName("Frames"),
            "设置这个纹理单元使用的纹理文件，设置多个文件的时候，会自动循环切换这些文件，切换一次所需的时间由AnimDuration决定",
            TOgreName("TextureUnitState"), PropertyNotifier<A>::create(&A::framesChanged)));
    }
    b.children(&A::mEffects, TextureEffect::getStaticClassInfo(), "Effects", "纹理效果，可以设置UV变换动画等等",
               &A::effectsChanged);
    b.value<NameProperty, TOgreName>("Name", "纹理单元的名字", [](A& a) { return RenderObjectAdapter::toName(a.getUnit().getName()); },
                                     [](A& a, const TOgreName& n) {
                                         a.getUnit().setName(RenderObjectAdapter::fromName(n));
                                     });
    b.field<NameProperty>(&A::mTextureNameAlias, "TextureNameAlias", "纹理别名");
    b.value<RealProperty, float>(
        "AnimDuration",
        "当Frames中由多张图片组成时，这里设置这些图片切换的时间，时间越长，则播放越慢，时间越短，则播放越快。",
        [](A& a) { return float(a.getUnit().getAnimationDuration()); },
        [](A& a, const float& v) { a.setAnimationDuration(v); });
    b.table("TextureType", "纹理类型", {{"1D 纹理", 1}, {"2D 纹理", 2}, {"3D 纹理", 3}, {"3D 立方纹理(CubeMap)", 4}},
            [](A& a) { return std::int32_t(a.getUnit().getTextureType()); },
            [](A& a, const std::int32_t& v) {
                if (TextureType(v) == a.getUnit().getTextureType() || !a.hasTexture("TextureType"))
                    return;
                a.getUnit().setTextureName(a.getUnit().getTextureName(), TextureType(v));
                a.reloadFrames();
            });
    b.table("DesiredFormat", "纹理格式", pixelFormats(),
            [](A& a) {
                return a.hasTexture() ? std::int32_t(PixelFormatNumbers::toFileNumber(a.getUnit().getDesiredFormat()))
                                      : 0;
            },
            [](A& a, const std::int32_t& v) {
                if (!a.hasTexture("DesiredFormat"))
                    return;
                a.getUnit().setDesiredFormat(PixelFormatNumbers::fromFileNumber(static_cast<std::uint32_t>(v)));
                a.reloadFrames();
            });
    b.value<IntProperty, std::int32_t>(
        "TextureSrcMipmaps",
        "指定这个纹理的mipmap数量。默认值无限（'unlimited'）意味着mips的大小生成下限到1x1。你可以随意指定一个固定的数（甚至是0）。\r\n"
        "注意，如果你在多个材质脚本中使用相同的纹理，生成的mipmap数量将与装载纹理的第一个纹理单元中指定的数量一致——所以务必保持你的使用一致。 ",
        [](A& a) { return a.hasTexture() ? std::int32_t(a.getUnit().getNumMipmaps()) : std::int32_t(MIP_DEFAULT); },
        [](A& a, const std::int32_t& v) {
            if (!a.hasTexture("TextureSrcMipmaps"))
                return;
            a.getUnit().setNumMipmaps(v);
            a.reloadFrames();
        });
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    b.value<BoolProperty, bool>("IsAlpha", "IsAlpha", [](A& a) { return a.hasTexture() && a.getUnit().getIsAlpha(); },
                                [](A& a, const bool& v) {
                                    if (!a.hasTexture("IsAlpha"))
                                        return;
                                    a.getUnit().setIsAlpha(v);
                                    a.reloadFrames();
                                });
#pragma GCC diagnostic pop
    b.value<IntProperty, std::int32_t>(
        "TextureCoordSetIndex",
        " 设置这个纹理层要使用的纹理坐标集。一个网格可以定义多个纹理坐标集，此属性设置这个材质使用哪一个坐标集。",
        [](A& a) { return std::int32_t(a.getUnit().getTextureCoordSet()); },
        [](A& a, const std::int32_t& v) { a.getUnit().setTextureCoordSet(static_cast<unsigned int>(v)); });
    b.table("AddressModeU", "U方向寻址模式", addressUV(),
            [](A& a) { return std::int32_t(a.getUnit().getTextureAddressingMode().u); },
            [](A& a, const std::int32_t& v) {
                Sampler::UVWAddressingMode mode = a.getUnit().getTextureAddressingMode();
                mode.u = TextureAddressingMode(v);
                a.getUnit().setTextureAddressingMode(mode);
            });
    b.table("AddressModeV", "V方向寻址模式", addressUV(),
            [](A& a) { return std::int32_t(a.getUnit().getTextureAddressingMode().v); },
            [](A& a, const std::int32_t& v) {
                Sampler::UVWAddressingMode mode = a.getUnit().getTextureAddressingMode();
                mode.v = TextureAddressingMode(v);
                a.getUnit().setTextureAddressingMode(mode);
            });
    b.table("AddressModeW", "W方向寻址模式", addressW(),
            [](A& a) { return std::int32_t(a.getUnit().getTextureAddressingMode().w); },
            [](A& a, const std::int32_t& v) {
                Sampler::UVWAddressingMode mode = a.getUnit().getTextureAddressingMode();
                mode.w = TextureAddressingMode(v);
                a.getUnit().setTextureAddressingMode(mode);
            });
    b.value<ColourProperty, ColourValue>(
        "BorderColour", " 设置边界色。", [](A& a) { return a.getUnit().getTextureBorderColour(); },
        [](A& a, const ColourValue& v) { a.getUnit().setTextureBorderColour(v); });

    // Colour and alpha blending: each key reads and writes one field of OGRE's mode.
    struct Blend
    {
        bool alpha;
        const char* operation;
        const char* source1;
        const char* source2;
        const char* arg1;
        const char* arg2;
        const char* factor;
    };
    const Blend blends[] = {
        {false, "ColourOperation", "ColourOP_Source1", "ColourOP_Source2", "ColourOP_ColourArg1", "ColourOP_ColourArg2",
         "ColourOP_Factor"},
        {true, "AlphaOperation", "AlphaOP_Source1", "AlphaOP_Source2", "AlphaOP_AlphaArg1", "AlphaOP_AlphaArg2",
         "AlphaOP_Factor"},
    };
    for (const Blend& blend : blends)
    {
        const bool alpha = blend.alpha;
        auto get = [alpha](A& a) -> LayerBlendModeEx {
            return alpha ? a.getUnit().getAlphaBlendMode() : a.getUnit().getColourBlendMode();
        };
        auto set = [alpha](A& a, const LayerBlendModeEx& mode) {
            if (alpha)
                setAlphaBlend(a.getUnit(), mode);
            else
                setColourBlend(a.getUnit(), mode);
        };
        b.table(blend.operation, alpha ? "Alpha混合方式" : "颜色混合方式", blendOperations(),
                [get](A& a) { return std::int32_t(get(a).operation); },
                [get, set](A& a, const std::int32_t& v) {
                    LayerBlendModeEx mode = get(a);
                    mode.operation = LayerBlendOperationEx(v);
                    set(a, mode);
                });
        b.table(blend.source1, blend.source1, blendSources(), [get](A& a) { return std::int32_t(get(a).source1); },
                [get, set](A& a, const std::int32_t& v) {
                    LayerBlendModeEx mode = get(a);
                    mode.source1 = LayerBlendSource(v);
                    set(a, mode);
                });
        b.table(blend.source2, blend.source2, blendSources(), [get](A& a) { return std::int32_t(get(a).source2); },
                [get, set](A& a, const std::int32_t& v) {
                    LayerBlendModeEx mode = get(a);
                    mode.source2 = LayerBlendSource(v);
                    set(a, mode);
                });
        if (!alpha)
        {
            b.value<ColourProperty, ColourValue>(blend.arg1, blend.arg1, [get](A& a) { return get(a).colourArg1; },
                                                 [get, set](A& a, const ColourValue& v) {
                                                     LayerBlendModeEx mode = get(a);
                                                     mode.colourArg1 = v;
                                                     set(a, mode);
                                                 });
            b.value<ColourProperty, ColourValue>(blend.arg2, blend.arg2, [get](A& a) { return get(a).colourArg2; },
                                                 [get, set](A& a, const ColourValue& v) {
                                                     LayerBlendModeEx mode = get(a);
                                                     mode.colourArg2 = v;
                                                     set(a, mode);
                                                 });
        }
        else
        {
            b.value<RealProperty, float>(blend.arg1, blend.arg1, [get](A& a) { return float(get(a).alphaArg1); },
                                         [get, set](A& a, const float& v) {
                                             LayerBlendModeEx mode = get(a);
                                             mode.alphaArg1 = v;
                                             set(a, mode);
                                         });
            b.value<RealProperty, float>(blend.arg2, blend.arg2, [get](A& a) { return float(get(a).alphaArg2); },
                                         [get, set](A& a, const float& v) {
                                             LayerBlendModeEx mode = get(a);
                                             mode.alphaArg2 = v;
                                             set(a, mode);
                                         });
        }
        b.value<RealProperty, float>(blend.factor, blend.factor, [get](A& a) { return float(get(a).factor); },
                                     [get, set](A& a, const float& v) {
                                         LayerBlendModeEx mode = get(a);
                                         mode.factor = v;
                                         set(a, mode);
                                     });
        if (!alpha)
        {
            b.table("ColourBlendFallbackSrc", "ColourBlendFallbackSrc", RenderTables::blendFactors(),
                    [](A& a) { return std::int32_t(a.getUnit().getColourBlendFallbackSrc()); },
                    [](A& a, const std::int32_t& v) {
                        a.getUnit().setColourOpMultipassFallback(SceneBlendFactor(v),
                                                                  a.getUnit().getColourBlendFallbackDest());
                    });
            b.table("ColourBlendFallbackDest", "ColourBlendFallbackDest", RenderTables::blendFactors(),
                    [](A& a) { return std::int32_t(a.getUnit().getColourBlendFallbackDest()); },
                    [](A& a, const std::int32_t& v) {
                        a.getUnit().setColourOpMultipassFallback(a.getUnit().getColourBlendFallbackSrc(),
                                                                  SceneBlendFactor(v));
                    });
        }
    }
    // OGRE's scroll, scale and rotate setters flag the texture matrix themselves.
    b.value<RealProperty, float>("UMod", "U方向偏移", [](A& a) { return float(a.getUnit().getTextureUScroll()); },
                                 [](A& a, const float& v) { a.getUnit().setTextureUScroll(v); });
    b.value<RealProperty, float>("VMod", "V方向偏移", [](A& a) { return float(a.getUnit().getTextureVScroll()); },
                                 [](A& a, const float& v) { a.getUnit().setTextureVScroll(v); });
    b.value<RealProperty, float>("UScale", "U方向缩放", [](A& a) { return float(a.getUnit().getTextureUScale()); },
                                 [](A& a, const float& v) { a.getUnit().setTextureUScale(v); });
    b.value<RealProperty, float>("VScale", "V方向缩放", [](A& a) { return float(a.getUnit().getTextureVScale()); },
                                 [](A& a, const float& v) { a.getUnit().setTextureVScale(v); });
    b.value<RadianProperty, Radian>("Rotate", "旋转角度", [](A& a) { return a.getUnit().getTextureRotate(); },
                                    [](A& a, const Radian& v) { a.getUnit().setTextureRotate(v); });
    // Setting a filter, anisotropy or bias gives the unit a sampler of its own: OGRE's
    // form of leaving the defaults.
    const char* const filters[] = {"MinFilter", "MagFilter", "MipFilter"};
    const FilterType types[] = {FT_MIN, FT_MAG, FT_MIP};
    for (int i = 0; i < 3; ++i)
    {
        const FilterType type = types[i];
        b.table(filters[i], "纹理过滤方式", filterOptions(),
                [type](A& a) { return std::int32_t(a.getUnit().getTextureFiltering(type)); },
                [type](A& a, const std::int32_t& v) { a.getUnit().setTextureFiltering(type, FilterOptions(v)); });
    }
    b.value<IntProperty, std::int32_t>("MaxAniso", "最大各向异性",
                                       [](A& a) { return std::int32_t(a.getUnit().getTextureAnisotropy()); },
                                       [](A& a, const std::int32_t& v) {
                                           a.getUnit().setTextureAnisotropy(static_cast<unsigned int>(v));
                                       });
    b.value<RealProperty, float>("MipmapBias", "Mipmap偏移", [](A& a) { return a.getUnit().getTextureMipmapBias(); },
                                 [](A& a, const float& v) { a.getUnit().setTextureMipmapBias(v); });
    b.table("BindingType", "绑定类型", {{"FRAGMENT", 0}, {"VERTEX", 1}},
            [](A& a) { return std::int32_t(a.getUnit().getBindingType()); },
            [](A& a, const std::int32_t& v) { a.getUnit().setBindingType(TextureUnitState::BindingType(v)); });
    b.table("ContentType",
            "告诉这个纹理单元从哪里取得它的内容，默认是从用texture，cubic_texture，anim_texture属性定义的一个命名纹理中取得内容。"
            "但是，你也可以从其他自动化的来源获取。",
            {{"CONTENT_NAMED", 0}, {"CONTENT_SHADOW", 1}},
            [](A& a) { return std::int32_t(a.getUnit().getContentType()); },
            [](A& a, const std::int32_t& v) { a.getUnit().setContentType(TextureUnitState::ContentType(v)); });
    b.registerSet();
}
bool TextureUnitStateAdapter::save(Stream& stream)
{
    if (!RenderObjectAdapter::save(stream))
        return false;
    saveProperties(stream.getSerialiser());
    return true;
}

bool TextureUnitStateAdapter::load(Stream& stream, Linker* linker)
{
    if (!RenderObjectAdapter::load(stream, linker))
        return false;
    loadProperties(stream.getSerialiser());
    framesChanged();
    effectsChanged();
    return true;
}

} // namespace Ext
} // namespace Ogre
