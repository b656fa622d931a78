#pragma once
// Steps of OGRE's shader system that it has no own form of: the hit-test colour output
// and the planar shadow projection.
#include <OgreShaderSubRenderState.h>

#include <string>

namespace Ogre
{
// The pixel colour's rgb replaced by the renderable's hit-test stamp (its custom
// parameter); alpha is kept, so alpha rejection still cuts holes.
class ColourIdOutput : public RTShader::SubRenderState
{
public:
    static const String Type;

    const String& getType() const override { return Type; }
    int getExecutionOrder() const override;
    void copyFrom(const RTShader::SubRenderState&) override {}

protected:
    bool resolveParameters(RTShader::ProgramSet* programSet) override;
    bool resolveDependencies(RTShader::ProgramSet*) override { return true; }
    bool addFunctionInvocations(RTShader::ProgramSet* programSet) override;

private:
    RTShader::UniformParameterPtr mColourId;
    RTShader::ParameterPtr mOutDiffuse;
};

class ColourIdOutputFactory : public RTShader::SubRenderStateFactory
{
public:
    const String& getType() const override { return ColourIdOutput::Type; }

protected:
    RTShader::SubRenderState* createInstanceImpl() override { return new ColourIdOutput; }
};

// The projected position flattened onto a plane along a light: taken back to world space,
// moved by the shadow matrix (plane a, b, c, d and light x, y, z, w), and projected again.
// Runs after the transform and the skinning, so skinned shadows follow their bones. The
// pixel's rgb is the shadow colour.
class PlanarShadowProjection : public RTShader::SubRenderState
{
public:
    static const String Type;
    // The uniforms the plane and the light are set in, on the pass's parameters.
    static const char* const PLANE_NAME;
    static const char* const LIGHT_NAME;
    static const char* const COLOUR_NAME; // "ShadowColor", the pixel's rgb

    const String& getType() const override { return Type; }
    int getExecutionOrder() const override;
    void copyFrom(const RTShader::SubRenderState&) override {}

protected:
    bool resolveParameters(RTShader::ProgramSet* programSet) override;
    bool resolveDependencies(RTShader::ProgramSet* programSet) override;
    bool addFunctionInvocations(RTShader::ProgramSet* programSet) override;

private:
    RTShader::UniformParameterPtr mViewProj;
    RTShader::UniformParameterPtr mInverseViewProj;
    RTShader::UniformParameterPtr mPlane;
    RTShader::UniformParameterPtr mLight;
    RTShader::ParameterPtr mPosition;
    RTShader::ParameterPtr mWorld;
    RTShader::ParameterPtr mPlaneDotLight;
    RTShader::ParameterPtr mWorldDotPlane;
    RTShader::ParameterPtr mAlongLight;
    RTShader::ParameterPtr mScaled;
    RTShader::ParameterPtr mFlattened;
    RTShader::UniformParameterPtr mColour;
    RTShader::ParameterPtr mOutDiffuse;
};

class PlanarShadowProjectionFactory : public RTShader::SubRenderStateFactory
{
public:
    const String& getType() const override { return PlanarShadowProjection::Type; }

protected:
    RTShader::SubRenderState* createInstanceImpl() override { return new PlanarShadowProjection; }
};
} // namespace Ogre
