#pragma once
#include "engine/render/fixedfunc/FixedFuncEmuConfig.h"
#include "engine/render/fixedfunc/FixedFuncShaderSource.h"
#include "engine/render/fixedfunc/VertexBufferDeclaration.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>

#include <string>

namespace Ogre
{
class FixedFuncEmuShaderGenerator;

// One set of programs that draw a fixed-function pass: the GL programs OGRE's shader
// system made for it, the state and layout they emulate, and the names the set gives
// them (set name, "_", the hash of the generated text, "VS" or "FS").
class FixedFuncPrograms
{
public:
    FixedFuncPrograms(const FixedFuncEmuConfig& config, const FixedFuncState& state, const std::string& name,
                      const FixedFuncEmuShaderGenerator* generator, const VertexBufferDeclaration& declaration);
    virtual ~FixedFuncPrograms() = default;

    // Writes the generated text into source, takes the two programs, loads them and checks
    // their float constants against the limits; throws InvalidParametersException
    // ("VS寄存器数量超出限制:" / "PS寄存器数量超出限制:" and the count) and stays uncompiled.
    void compile(FixedFuncShaderSource& source, const GpuProgramPtr& vertexProgram, const GpuProgramPtr& fragmentProgram);

    const std::string& getName() const { return mName; }
    const FixedFuncState& getState() const { return mState; }
    void setState(const FixedFuncState& state) { mState = state; }
    const VertexBufferDeclaration& getDeclaration() const { return mDeclaration; }
    void setDeclaration(const VertexBufferDeclaration& declaration) { mDeclaration = declaration; }
    const FixedFuncEmuShaderGenerator* getGenerator() const { return mGenerator; }
    const GpuProgramPtr& getVertexProgram() const { return mVertexProgram; }
    const GpuProgramPtr& getFragmentProgram() const { return mFragmentProgram; }
    const std::string& getVertexName() const { return mVertexName; }
    const std::string& getFragmentName() const { return mFragmentName; }
    bool isCompiled() const { return mCompiled; }

    // FNV-1 of the text, its bytes taken as signed.
    static std::uint32_t hashSource(const std::string& text);
    // Float4 registers a loaded program's constants take.
    static std::size_t constantRegisters(const GpuProgramPtr& program);

private:
    std::string mName;
    GpuProgramPtr mVertexProgram;
    GpuProgramPtr mFragmentProgram;
    std::uint32_t mMaxVertexConstants;
    std::uint32_t mMaxPixelConstants;
    bool mShadowCaster;
    FixedFuncState mBaseState;
    FixedFuncState mState;
    VertexBufferDeclaration mDeclaration;
    const FixedFuncEmuShaderGenerator* mGenerator;
    std::string mVertexName;
    std::string mFragmentName;
    bool mCompiled = false;
};
} // namespace Ogre
