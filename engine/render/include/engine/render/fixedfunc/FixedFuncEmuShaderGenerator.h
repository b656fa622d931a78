#pragma once
#include "engine/render/fixedfunc/FixedFuncShaderSource.h"

#include <string>

namespace Ogre
{
class AutoParamDataSource;
class FixedFuncState;
class GpuProgramParameters;
class HlslFixedFuncEmuPixelShaderDefinition;
class HlslFixedFuncEmuVertexShaderDefinition;
class VertexBufferDeclaration;

// Writes the program texts that reproduce the fixed-function pipeline for one geometry
// and pass, and feeds the constants those texts declare.
class FixedFuncEmuShaderGenerator
{
public:
    virtual ~FixedFuncEmuShaderGenerator() = default;

    virtual FixedFuncShaderSource buildShaderSource(const std::string& vertexEntryName,
                                                    const std::string& fragmentEntryName,
                                                    const VertexBufferDeclaration& declaration,
                                                    const FixedFuncState& state) const = 0;

    // Per object and per light, through the automatic constants of a program that holds
    // a definition.
    virtual void updateVertexObjectConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                             const HlslFixedFuncEmuVertexShaderDefinition& definition) const = 0;
    virtual void updatePixelObjectConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                            const HlslFixedFuncEmuPixelShaderDefinition& definition) const = 0;
    virtual void updateVertexLightConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                            const HlslFixedFuncEmuVertexShaderDefinition& definition) const = 0;
    virtual void updatePixelLightConstants(GpuProgramParameters& parameters, const AutoParamDataSource& source,
                                           const HlslFixedFuncEmuPixelShaderDefinition& definition) const = 0;

    const std::string& getName() const { return mName; }
    const std::string& getLanguageName() const { return mLanguageName; }
    const std::string& getVertexProgramTarget() const { return mVertexProgramTarget; }
    const std::string& getFragmentProgramTarget() const { return mFragmentProgramTarget; }

protected:
    std::string mName;
    std::string mLanguageName;
    std::string mVertexProgramTarget;
    std::string mFragmentProgramTarget;
};
} // namespace Ogre
