#include "engine/render/gpu/GpuProgramAdapter.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/stream/Stream.h"
#include "engine/render/gpu/GpuProgramParametersAdapter.h"
#include "engine/render/gpu/HighLevelGpuProgramAdapter.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreGpuProgram.h>
#include <OgreHighLevelGpuProgram.h>
#include <OgreResourceManager.h>

#include <vector>

namespace Ogre
{
namespace Ext
{
const char* const GpuProgramAdapter::DEFINITION_CLASS = "FixedFuncEmuShaderDefinition";

namespace
{
using A = GpuProgramAdapter;


GpuProgramPtr managed(GpuProgram* program)
{
    ResourceManager* creator = program->getCreator();
    if (!creator)
        return GpuProgramPtr();
    GpuProgramPtr found = static_pointer_cast<GpuProgram>(creator->getByHandle(program->getHandle()));
    return found.get() == program ? found : GpuProgramPtr();
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "fixed_func_shader_definition" in OGRE's parameter dictionary of the program.
class FixedFuncDefinitionCommand : public ParamCommand
{
public:
    String doGet(const void* target) const override
    {
        GpuProgramAdapter* adapter = GpuProgramAdapter::of(static_cast<GpuProgram*>(const_cast<void*>(target)));
        return adapter ? adapter->getFixedFuncShaderDefinition() : String();
    }
    void doSet(void* target, const String& value) override
    {
        if (GpuProgramAdapter* adapter = GpuProgramAdapter::of(static_cast<GpuProgram*>(target)))
            adapter->setFixedFuncShaderDefinition(value);
    }
};

FixedFuncDefinitionCommand s_definitionCommand;
} // namespace

GpuProgramAdapter::GpuProgramAdapter(GpuProgram* program) : RenderObjectAdapter(program), mWeak(managed(program))
{
    ParamDictionary* dictionary = program->getParamDictionary();
    if (!dictionary)
        return;
    for (const ParameterDef& definition : dictionary->getParameters())
    {
        if (definition.name == "fixed_func_shader_definition")
            return;
    }
    dictionary->addParameter(ParameterDef("fixed_func_shader_definition", "", PT_STRING), &s_definitionCommand);
}

GpuProgramAdapter::~GpuProgramAdapter()
{
    if (mDefinition)
        destroyObject(mDefinition);
}

bool GpuProgramAdapter::isAlive() const
{
    return mWeak.lock().get() == mTarget;
}

GpuProgramAdapter* GpuProgramAdapter::of(GpuProgram* program)
{
    if (!program)
        return nullptr;
    auto* adapter = static_cast<GpuProgramAdapter*>(AdapterTable::find(program));
    if (adapter && !adapter->isAlive())
    {
        AdapterTable::drop(program);
        adapter = nullptr;
    }
    if (adapter)
        return adapter;
    return static_cast<GpuProgramAdapter*>(AdapterTable::obtain(program, nullptr, [program]() -> RenderObjectAdapter* {
        if (dynamic_cast<HighLevelGpuProgram*>(program))
            return new HighLevelGpuProgramAdapter(program);
        return new GpuProgramAdapter(program);
    }));
}

void GpuProgramAdapter::forget(GpuProgram* program)
{
    AdapterTable::drop(program);
}

void GpuProgramAdapter::setFixedFuncShaderDefinition(const std::string& hex)
{
    if (mDefinition)
    {
        destroyObject(mDefinition);
        mDefinition = nullptr;
    }
    if (hex.empty() || hex.size() % 2 != 0)
        return;
    std::vector<std::uint8_t> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
        {
            engineLog(ENGINE_LOG_CRITICAL, "fixed_func_shader_definition: 非十六进制文本，程序[" + getProgram().getName() + "]");
            return;
        }
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    const ClassInfo* definitionClass = ClassInfo::findByName(TOgreName(DEFINITION_CLASS));
    if (!definitionClass)
        return;
    Ogre::DataStreamPtr data(new Ext::MemoryDataStream(bytes.data(), bytes.size(), false, true));
    Stream loading(data);
    // Nothing but definitions may be made from these bytes.
    loading.setAllowedClass(definitionClass);
    bool loaded = false;
    try
    {
        loaded = loading.loadAll();
    }
    catch (const Ogre::Exception& e)
    {
        engineLog(ENGINE_LOG_CRITICAL, "fixed_func_shader_definition: " + e.getDescription());
    }
    OgreObject* first = loaded ? loading.getBagObject(0) : nullptr;
    if (!first || !first->isKindOf(definitionClass) || loading.isHandleOwned(first))
    {
        loading.destroyLoadedObjects();
        return;
    }
    // Only the definition is kept.
    for (std::size_t i = 1; i < loading.getBag().size(); ++i)
    {
        if (OgreObject* other = loading.getBagObject(i))
        {
            if (other != first && !loading.isHandleOwned(other))
                destroyObject(other);
        }
    }
    mDefinition = first;
}

void GpuProgramAdapter::setFixedFuncDefinition(OgreObject* definition)
{
    if (mDefinition && mDefinition != definition)
        destroyObject(mDefinition);
    mDefinition = definition;
}

std::string GpuProgramAdapter::getFixedFuncShaderDefinition() const
{
    if (!mDefinition)
        return std::string();
    Ogre::DataStreamPtr data(new DynamicMemoryDataStream(1024));
    {
        Stream saving(data);
        mDefinition->addToStream(saving, 1);
        bool saved = saving.saveSharedObjects();
        saved = saving.saveObjects() && saved;
        if (!saved)
            return std::string();
    }
    const std::size_t size = data->tell();
    std::vector<std::uint8_t> bytes(size);
    data->seek(0);
    data->read(bytes.data(), size);
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(size * 2);
    for (std::uint8_t byte : bytes)
    {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

void GpuProgramAdapter::createPropertySet()
{
    RenderPropertySetBuilder<A> b("GpuProgram", "Resource");
    b.table("ShaderType", "着色器类型", {{"GPT_VERTEX_PROGRAM", 0}, {"GPT_FRAGMENT_PROGRAM", 1}},
            [](A& a) { return std::int32_t(a.getProgram().getType()); }, nullptr, Property::PF_OUTPUT);
    b.value<NameProperty, TOgreName>("FileName", "所属文件", [](A& a) { return RenderObjectAdapter::toName(a.getProgram().getSourceFile()); },
                                     nullptr, Property::PF_OUTPUT);
    b.value<NameProperty, TOgreName>("SyntaxCode", "版本标识",
                                     [](A& a) { return RenderObjectAdapter::toName(a.getProgram().getSyntaxCode()); }, nullptr,
                                     Property::PF_OUTPUT);
    b.value<BoolProperty, bool>("SkeletalAnimation", "骨骼动画",
                                [](A& a) { return a.getProgram().isSkeletalAnimationIncluded(); }, nullptr,
                                Property::PF_OUTPUT);
    b.value<BoolProperty, bool>("MorphAnimation", "变形动画",
                                [](A& a) { return a.getProgram().isMorphAnimationIncluded(); }, nullptr,
                                Property::PF_OUTPUT);
    b.value<BoolProperty, bool>("PosehAnimation", "姿态动画",
                                [](A& a) { return a.getProgram().isPoseAnimationIncluded(); }, nullptr,
                                Property::PF_OUTPUT);
    b.object("Params", "Shader参数", [](A& a) -> OgreObject* {
        const GpuProgramParametersSharedPtr& parameters = a.getProgram().getDefaultParameters();
        GpuProgramParametersAdapter* adapter = GpuProgramParametersAdapter::of(parameters);
        return adapter ? adapter->getDynamicObjectAsObject() : nullptr;
    });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
