#include "engine/render/fixedfunc/FixedFuncPrograms.h"

#include "engine/render/fixedfunc/FixedFuncEmuShaderGenerator.h"

#include <OgreException.h>
#include <OgreGpuProgram.h>
#include <OgreGpuProgramParams.h>

namespace Ogre
{
FixedFuncPrograms::FixedFuncPrograms(const FixedFuncEmuConfig& config, const FixedFuncState& state,
                                     const std::string& name, const FixedFuncEmuShaderGenerator* generator,
                                     const VertexBufferDeclaration& declaration)
    : mName(name),
      mMaxVertexConstants(config.maxVertexConstants),
      mMaxPixelConstants(config.maxPixelConstants),
      mShadowCaster(config.shadowCaster),
      mBaseState(config.baseState),
      mState(state),
      mDeclaration(declaration),
      mGenerator(generator)
{
}

std::uint32_t FixedFuncPrograms::hashSource(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (char c : text)
    {
        hash *= 16777619u;
        hash ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
    return hash;
}

std::size_t FixedFuncPrograms::constantRegisters(const GpuProgramPtr& program)
{
    const GpuProgramParametersSharedPtr parameters = program->getDefaultParameters();
    return parameters ? parameters->getFloatConstantList().size() / 4 : 0;
}

void FixedFuncPrograms::compile(FixedFuncShaderSource& source, const GpuProgramPtr& vertexProgram,
                                const GpuProgramPtr& fragmentProgram)
{
    mCompiled = false;
    mVertexProgram.reset();
    mFragmentProgram.reset();
    if (!mGenerator || !vertexProgram || !fragmentProgram)
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "no generator or no programs for [" + mName + "]",
                    "FixedFuncPrograms::compile");
    source = mGenerator->buildShaderSource("VS", "FP", mDeclaration, mState);
    mVertexName = mName + "_" + std::to_string(hashSource(source.vertexSource)) + "VS";
    mFragmentName = mName + "_" + std::to_string(hashSource(source.pixelSource)) + "FS";

    vertexProgram->load();
    const std::size_t vertexRegisters = constantRegisters(vertexProgram);
    if (vertexRegisters > mMaxVertexConstants)
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "VS寄存器数量超出限制:" + std::to_string(vertexRegisters),
                    "mVertexProgram->load");
    fragmentProgram->load();
    const std::size_t pixelRegisters = constantRegisters(fragmentProgram);
    if (pixelRegisters > mMaxPixelConstants)
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS, "PS寄存器数量超出限制:" + std::to_string(pixelRegisters),
                    "mFragmentProgram->load");
    mVertexProgram = vertexProgram;
    mFragmentProgram = fragmentProgram;
    mCompiled = true;
}
} // namespace Ogre
