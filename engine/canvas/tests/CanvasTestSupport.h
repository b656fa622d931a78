#pragma once
// The canvas tests' fixture: OGRE's root with a render system that records what it is
// asked to draw, memory-backed hardware buffers, the render tests' texture manager,
// a property system and the canvas system plug-in.
#include "RenderTestSupport.h"

#include "engine/canvas/plugin/CanvasSystemPlugin.h"
#include "engine/canvas/sprite/SpriteVertex.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/render/resource/ResourceManagerHelper.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreGpuProgramParams.h>
#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRenderTarget.h>
#include <OgreSceneManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <vector>

namespace CanvasTest
{
// One draw: what the buffer held and the state it was drawn with.
struct Draw
{
    int operationType = 0;
    std::vector<Ogre::SpriteVertex> vertices;
    Ogre::TexturePtr texture;
    Ogre::SceneBlendFactor source = Ogre::SBF_ONE;
    Ogre::SceneBlendFactor dest = Ogre::SBF_ZERO;
    Ogre::ColourValue emissive;
    bool lighting = false;
};

class RecordingRenderSystem : public Ogre::RenderSystem
{
public:
    RecordingRenderSystem()
    {
        mRealCapabilities = createRenderSystemCapabilities();
        mCurrentCapabilities = mRealCapabilities;
        Ogre::GpuLogicalBufferStructPtr layout(new Ogre::GpuLogicalBufferStruct());
        mFixedFunctionParams.reset(new Ogre::GpuProgramParameters);
        mFixedFunctionParams->_setLogicalIndexes(layout, layout, layout);
    }
    ~RecordingRenderSystem() override { mCurrentCapabilities = nullptr; }

    std::vector<Draw> draws;
    int frames = 0;

    Ogre::Matrix4 constant(std::size_t index) const
    {
        Ogre::Matrix4 m;
        const float* values =
            mFixedFunctionParams->getFloatPointer(mFixedFunctionParams->_getFloatConstantPhysicalIndex(index, 16, 1));
        for (int i = 0; i < 16; ++i)
            m[i / 4][i % 4] = values[i];
        return m;
    }
    Ogre::ColourValue colourConstant(std::size_t index) const
    {
        const float* values =
            mFixedFunctionParams->getFloatPointer(mFixedFunctionParams->_getFloatConstantPhysicalIndex(index, 4, 1));
        return Ogre::ColourValue(values[0], values[1], values[2], values[3]);
    }

    void _render(const Ogre::RenderOperation& op) override
    {
        Draw draw;
        draw.operationType = op.operationType;
        const Ogre::HardwareVertexBufferSharedPtr& buffer = op.vertexData->vertexBufferBinding->getBuffer(0);
        auto* all = static_cast<const Ogre::SpriteVertex*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        draw.vertices.assign(all + op.vertexData->vertexStart, all + op.vertexData->vertexStart + op.vertexData->vertexCount);
        buffer->unlock();
        draw.texture = mTexture;
        draw.source = mBlend.sourceFactor;
        draw.dest = mBlend.destFactor;
        draw.emissive = colourConstant(15);
        draw.lighting = mLighting;
        draws.push_back(draw);
    }

    const Ogre::String& getName() const override
    {
        static const Ogre::String name = "Recording";
        return name;
    }
    void setConfigOption(const Ogre::String&, const Ogre::String&) override {}
    Ogre::HardwareOcclusionQuery* createHardwareOcclusionQuery() override { return nullptr; }
    Ogre::String validateConfigOptions() override { return ""; }
    Ogre::RenderSystemCapabilities* createRenderSystemCapabilities() const override
    {
        auto* caps = new Ogre::RenderSystemCapabilities();
        caps->setRenderSystemName("Recording");
        caps->setNumTextureUnits(8);
        caps->setCapability(Ogre::RSC_FIXED_FUNCTION);
        return caps;
    }
    Ogre::MultiRenderTarget* createMultiRenderTarget(const Ogre::String&) override { return nullptr; }
    void _setSampler(size_t, Ogre::Sampler&) override {}
    void _setTexture(size_t unit, bool enabled, const Ogre::TexturePtr& texture) override
    {
        if (unit == 0)
            mTexture = enabled ? texture : Ogre::TexturePtr();
    }
    void _disableTextureUnitsFrom(size_t unit) override
    {
        if (unit == 0)
            mTexture.reset();
    }
    void setColourBlendState(const Ogre::ColourBlendState& state) override { mBlend = state; }
    void _setAlphaRejectSettings(Ogre::CompareFunction, unsigned char, bool) override {}
    Ogre::DepthBuffer* _createDepthBufferFor(Ogre::RenderTarget*) override { return nullptr; }
    void _beginFrame() override { ++frames; }
    void _endFrame() override {}
    void _setViewport(Ogre::Viewport* viewport) override { mActiveViewport = viewport; }
    void _setCullingMode(Ogre::CullingMode) override {}
    void _setDepthBufferParams(bool, bool, Ogre::CompareFunction) override {}
    void _setDepthBias(float, float) override {}
    void _convertProjectionMatrix(const Ogre::Matrix4& matrix, Ogre::Matrix4& dest, bool) override { dest = matrix; }
    void _setPolygonMode(Ogre::PolygonMode) override {}
    void setStencilCheckEnabled(bool) override {}
    void setStencilBufferParams(Ogre::CompareFunction, Ogre::uint32, Ogre::uint32, Ogre::uint32,
                                Ogre::StencilOperation, Ogre::StencilOperation, Ogre::StencilOperation, bool,
                                bool) override
    {
    }
    void bindGpuProgramParameters(Ogre::GpuProgramType, const Ogre::GpuProgramParametersPtr&, Ogre::uint16) override {}
    void setScissorTest(bool, const Ogre::Rect&) override {}
    void clearFrameBuffer(unsigned int, const Ogre::ColourValue&, Ogre::Real, unsigned short) override {}
    Ogre::Real getHorizontalTexelOffset() override { return 0; }
    Ogre::Real getVerticalTexelOffset() override { return 0; }
    Ogre::Real getMinimumDepthInputValue() override { return -1; }
    Ogre::Real getMaximumDepthInputValue() override { return 1; }
    void _setRenderTarget(Ogre::RenderTarget* target) override { mActiveRenderTarget = target; }
    void beginProfileEvent(const Ogre::String&) override {}
    void endProfileEvent() override {}
    void markProfileEvent(const Ogre::String&) override {}
    void initialiseFromRenderSystemCapabilities(Ogre::RenderSystemCapabilities*, Ogre::RenderTarget*) override {}
    void setLightingEnabled(bool enabled) override { mLighting = enabled; }

private:
    Ogre::TexturePtr mTexture;
    Ogre::ColourBlendState mBlend;
    bool mLighting = false;
};

// A render target of a fixed size whose update notification the test sends.
class FakeTarget : public Ogre::RenderTarget
{
public:
    FakeTarget(const Ogre::String& name, unsigned width, unsigned height)
    {
        mName = name;
        mWidth = width;
        mHeight = height;
    }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override {}
    bool requiresTextureFlipping() const override { return false; }
    void resize(unsigned width, unsigned height)
    {
        mWidth = width;
        mHeight = height;
        for (auto& entry : mViewportList)
            entry.second->_updateDimensions();
    }
    void notifyUpdated() { firePostUpdate(); }
    // Without the engine root nobody else takes the multiplexers off the test's
    // targets; a test's targets go when their listeners are gone.
    ~FakeTarget() override { Ogre::Ext::RenderTargetListenerMultiplexer::releaseAll(); }
};

struct CanvasSetup
{
    RecordingRenderSystem renderSystem;
    RenderTest::OgreSetup ogre;
    Ogre::PropertySystem properties;
    Ogre::CanvasSystemPlugin plugin;

    CanvasSetup()
    {
        ogre.root.addRenderSystem(&renderSystem);
        ogre.root.setRenderSystem(&renderSystem);
        // Scene managers need the default material.
        Ogre::MaterialManager::getSingleton().initialise();
        plugin.initialise();
    }
    ~CanvasSetup() { plugin.shutdown(); }
};
} // namespace CanvasTest
