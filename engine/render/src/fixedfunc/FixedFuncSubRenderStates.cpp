#include "fixedfunc/FixedFuncSubRenderStates.h"

#include "engine/render/fixedfunc/FixedFuncEmuShaderDefinition.h"

#include <OgreShaderFFPRenderState.h>
#include <OgreShaderFunction.h>
#include <OgreShaderProgram.h>
#include <OgreShaderProgramSet.h>

namespace Ogre
{
using namespace RTShader;

const String ColourIdOutput::Type = "ColourIdOutput";
const String PlanarShadowProjection::Type = "PlanarShadowProjection";
const char* const PlanarShadowProjection::PLANE_NAME = "korvShadowPlane";
const char* const PlanarShadowProjection::LIGHT_NAME = "korvShadowLight";
const char* const PlanarShadowProjection::COLOUR_NAME = "ShadowColor";

// After the fog, before the alpha test.
int ColourIdOutput::getExecutionOrder() const
{
    return FFP_PS_FOG + 50;
}

bool ColourIdOutput::resolveParameters(ProgramSet* programSet)
{
    Program* psProgram = programSet->getCpuProgram(GPT_FRAGMENT_PROGRAM);
    mColourId = psProgram->resolveParameter(GpuProgramParameters::ACT_CUSTOM, FIXED_FUNC_COLOUR_ID_PARAMETER);
    mOutDiffuse = psProgram->getMain()->resolveOutputParameter(Parameter::SPC_COLOR_DIFFUSE);
    return mColourId && mOutDiffuse;
}

bool ColourIdOutput::addFunctionInvocations(ProgramSet* programSet)
{
    Function* psMain = programSet->getCpuProgram(GPT_FRAGMENT_PROGRAM)->getMain();
    psMain->getStage(getExecutionOrder()).assign(In(mColourId).xyz(), Out(mOutDiffuse).xyz());
    return true;
}

// After the transform and the skinning, which both write the projected position.
int PlanarShadowProjection::getExecutionOrder() const
{
    return FFP_VS_TRANSFORM + 50;
}

bool PlanarShadowProjection::resolveParameters(ProgramSet* programSet)
{
    Program* vsProgram = programSet->getCpuProgram(GPT_VERTEX_PROGRAM);
    Function* vsMain = vsProgram->getMain();
    mViewProj = vsProgram->resolveParameter(GpuProgramParameters::ACT_VIEWPROJ_MATRIX);
    mInverseViewProj = vsProgram->resolveParameter(GpuProgramParameters::ACT_INVERSE_VIEWPROJ_MATRIX);
    mPlane = vsProgram->resolveParameter(GCT_FLOAT4, -1, GPV_GLOBAL, PLANE_NAME);
    mLight = vsProgram->resolveParameter(GCT_FLOAT4, -1, GPV_GLOBAL, LIGHT_NAME);
    mPosition = vsMain->resolveOutputParameter(Parameter::SPC_POSITION_PROJECTIVE_SPACE);
    mWorld = vsMain->resolveLocalParameter(GCT_FLOAT4, "korvShadowWorld");
    mPlaneDotLight = vsMain->resolveLocalParameter(GCT_FLOAT4, "korvPlaneDotLight");
    mWorldDotPlane = vsMain->resolveLocalParameter(GCT_FLOAT4, "korvWorldDotPlane");
    mAlongLight = vsMain->resolveLocalParameter(GCT_FLOAT4, "korvAlongLight");
    mScaled = vsMain->resolveLocalParameter(GCT_FLOAT4, "korvScaledWorld");
    mFlattened = vsMain->resolveLocalParameter(GCT_FLOAT4, "korvFlattened");
    Program* psProgram = programSet->getCpuProgram(GPT_FRAGMENT_PROGRAM);
    mColour = psProgram->resolveParameter(GCT_FLOAT4, -1, GPV_GLOBAL, COLOUR_NAME);
    // The shader system numbers the names it suggests; these are set by name.
    if (mPlane)
        mPlane->_rename(PLANE_NAME);
    if (mLight)
        mLight->_rename(LIGHT_NAME);
    if (mColour)
        mColour->_rename(COLOUR_NAME);
    mOutDiffuse = psProgram->getMain()->resolveOutputParameter(Parameter::SPC_COLOR_DIFFUSE);
    return mViewProj && mInverseViewProj && mPlane && mLight && mPosition && mColour && mOutDiffuse;
}

bool PlanarShadowProjection::resolveDependencies(ProgramSet* programSet)
{
    programSet->getCpuProgram(GPT_VERTEX_PROGRAM)->addDependency(FFP_LIB_COMMON);
    return true;
}

// P' = (P . plane) light - (plane . light) P: the row form of the shadow matrix.
bool PlanarShadowProjection::addFunctionInvocations(ProgramSet* programSet)
{
    Function* vsMain = programSet->getCpuProgram(GPT_VERTEX_PROGRAM)->getMain();
    FunctionStageRef stage = vsMain->getStage(getExecutionOrder());
    stage.mul(In(mInverseViewProj), In(mPosition), Out(mWorld));
    stage.callFunction(FFP_FUNC_DOTPRODUCT, In(mPlane), In(mLight), Out(mPlaneDotLight));
    stage.callFunction(FFP_FUNC_DOTPRODUCT, In(mWorld), In(mPlane), Out(mWorldDotPlane));
    // The library's dot product leaves it in x alone.
    stage.mul(In(mWorldDotPlane).x(), In(mLight), Out(mAlongLight));
    stage.mul(In(mPlaneDotLight).x(), In(mWorld), Out(mScaled));
    stage.sub(In(mAlongLight), In(mScaled), Out(mFlattened));
    stage.mul(In(mViewProj), In(mFlattened), Out(mPosition));
    Function* psMain = programSet->getCpuProgram(GPT_FRAGMENT_PROGRAM)->getMain();
    psMain->getStage(FFP_PS_FOG + 60).assign(In(mColour).xyz(), Out(mOutDiffuse).xyz());
    return true;
}
} // namespace Ogre
