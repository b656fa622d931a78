#pragma once
#include "engine/render/fixedfunc/FixedFuncEmuShaderGenerator.h"

namespace Ogre
{
// The HLSL text ("hlsl": vs_2_0, ps_2_0) and the constant feeding of its programs.
class HlslFixedFuncEmuShaderGenerator : public FixedFuncEmuShaderGenerator
{
public:
    HlslFixedFuncEmuShaderGenerator();

    FixedFuncShaderSource buildShaderSource(const std::string& vertexEntryName, const std::string& fragmentEntryName,
                                            const VertexBufferDeclaration& declaration,
                                            const FixedFuncState& state) const override;

    void updateVertexObjectConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                     const HlslFixedFuncEmuVertexShaderDefinition& definition) const override;
    void updatePixelObjectConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                    const HlslFixedFuncEmuPixelShaderDefinition& definition) const override;
    void updateVertexLightConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                    const HlslFixedFuncEmuVertexShaderDefinition& definition) const override;
    void updatePixelLightConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                   const HlslFixedFuncEmuPixelShaderDefinition& definition) const override;
};

// The same text under "hlsl4" with the shader model 4 targets.
class Hlsl4FixedFuncEmuShaderGenerator : public HlslFixedFuncEmuShaderGenerator
{
public:
    Hlsl4FixedFuncEmuShaderGenerator();

    FixedFuncShaderSource buildShaderSource(const std::string& vertexEntryName, const std::string& fragmentEntryName,
                                            const VertexBufferDeclaration& declaration,
                                            const FixedFuncState& state) const override;
};
} // namespace Ogre
