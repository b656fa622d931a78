#include "engine/canvas/renderer/DefaultCanvasRenderer.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/renderer/IColourIDHitTestState.h"
#include "engine/canvas/sprite/Sprite.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/target/RenderTargetListenerMultiplexer.h"

#include <OgreCamera.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderQueue.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cstring>

namespace Ogre
{
namespace
{
// Logical indexes of OGRE's fixed-function parameters.
enum FixedFunctionConstant : std::size_t
{
    FF_WORLD = 0,
    FF_VIEW = 4,
    FF_PROJECTION = 8,
    FF_AMBIENT = 12,
    FF_DIFFUSE = 13,
    FF_SPECULAR = 14,
    FF_EMISSIVE = 15,
    FF_SHININESS = 16,
    FF_FOG_COLOUR = 18,
    FF_FOG_PARAMS = 19,
};

// A projection for the render target being drawn: OGRE flips Y for targets that need it.
Matrix4 forTarget(RenderSystem* renderSystem, Matrix4 projection)
{
    Viewport* viewport = renderSystem->_getViewport();
    if (viewport && viewport->getTarget() && viewport->getTarget()->requiresTextureFlipping())
        for (int column = 0; column < 4; ++column)
            projection[1][column] = -projection[1][column];
    return projection;
}

// The layer pass of the scene manager: the stock scene manager has none.
bool isLayerPass(const SceneManager*)
{
    return false;
}
} // namespace

DefaultCanvasRenderer::DefaultCanvasRenderer(ICanvas* canvas, std::uint16_t vertexCapacity,
                                             std::uint32_t indexCapacity)
    : mVertexCapacity(vertexCapacity), mIndexCapacity(indexCapacity), mCanvas(canvas)
{
    mRenderOp.operationType = RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.useIndexes = false;
    mColourBlend.blendType = LBT_COLOUR;
    mColourBlend.operation = LBX_MODULATE;
    mColourBlend.source1 = LBS_DIFFUSE;
    mColourBlend.source2 = LBS_TEXTURE;
    mAlphaBlend.blendType = LBT_ALPHA;
    mAlphaBlend.operation = LBX_MODULATE;
    mAlphaBlend.source1 = LBS_TEXTURE;
    mAlphaBlend.source2 = LBS_DIFFUSE;
    createBuffers();
}

DefaultCanvasRenderer::~DefaultCanvasRenderer()
{
    destroyBuffers();
}

void DefaultCanvasRenderer::createBuffers()
{
    mRenderSystem = Root::getSingletonPtr() ? Root::getSingleton().getRenderSystem() : nullptr;
    HardwareBufferManager* buffers = HardwareBufferManager::getSingletonPtr();
    if (!buffers)
    {
        engineLog(ENGINE_LOG_ERROR, "DefaultCanvasRenderer: no hardware buffer manager, the canvas cannot draw");
        return;
    }
    mRenderOp.vertexData = new VertexData();
    VertexDeclaration* declaration = mRenderOp.vertexData->vertexDeclaration;
    declaration->addElement(0, 0, VET_FLOAT3, VES_POSITION);
    declaration->addElement(0, 12, VET_UBYTE4_NORM, VES_DIFFUSE);
    declaration->addElement(0, 16, VET_FLOAT2, VES_TEXTURE_COORDINATES, 0);
    mRenderOp.indexData = new IndexData();
    growBuffers(mVertexCapacity, mIndexCapacity);
    mRenderOp.operationType = RenderOperation::OT_TRIANGLE_LIST;
    mRenderOp.useIndexes = false;
}

void DefaultCanvasRenderer::growBuffers(std::uint32_t vertices, std::uint32_t indices)
{
    HardwareBufferManager* buffers = HardwareBufferManager::getSingletonPtr();
    if (!buffers || !mRenderOp.vertexData)
        return;
    unlockBuffers();
    mVertexCapacity = std::max<std::uint32_t>(vertices, 1);
    mIndexCapacity = std::max<std::uint32_t>(indices, 1);
    // GL draws from buffers it owns; they are refilled with discard for every draw.
    mVertexBuffer = buffers->createVertexBuffer(sizeof(SpriteVertex), mVertexCapacity,
                                                HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false);
    mIndexBuffer = buffers->createIndexBuffer(HardwareIndexBuffer::IT_16BIT, mIndexCapacity,
                                              HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, false);
    mRenderOp.vertexData->vertexBufferBinding->setBinding(0, mVertexBuffer);
    mRenderOp.indexData->indexBuffer = mIndexBuffer;
}

void DefaultCanvasRenderer::destroyBuffers()
{
    clearBatches();
    unlockBuffers();
    removeAllCameras();
    removeAllViewports();
    removeAllRenderTargets();
    delete mRenderOp.vertexData;
    mRenderOp.vertexData = nullptr;
    delete mRenderOp.indexData;
    mRenderOp.indexData = nullptr;
    mVertexBuffer.reset();
    mIndexBuffer.reset();
}

void DefaultCanvasRenderer::clearBatches()
{
    mPlainBatches.clear();
    mTexturedBatches.clear();
    mVerticesUsed = 0;
    mIndicesUsed = 0;
    mVertexWrite = nullptr;
}

// Attachment.

void DefaultCanvasRenderer::attachSceneManager(SceneManager* manager)
{
    if (!manager)
        return;
    if (mSceneManagers.insert(manager).second)
        manager->addRenderQueueListener(this);
    manager->getRenderQueue()->getQueueGroup(mQueueGroup);
}

bool DefaultCanvasRenderer::isSceneManagerNeeded(SceneManager* manager) const
{
    for (Camera* camera : mCameras)
        if (camera->getSceneManager() == manager)
            return true;
    for (Viewport* viewport : mViewports)
        if (viewport->getCamera() && viewport->getCamera()->getSceneManager() == manager)
            return true;
    return false;
}

void DefaultCanvasRenderer::releaseSceneManager(SceneManager* manager)
{
    if (!manager || isSceneManagerNeeded(manager))
        return;
    if (mSceneManagers.erase(manager))
        manager->removeRenderQueueListener(this);
}

void DefaultCanvasRenderer::addCamera(Camera* camera)
{
    if (!camera || !mCameras.insert(camera).second)
        return;
    attachSceneManager(camera->getSceneManager());
}

void DefaultCanvasRenderer::removeCamera(Camera* camera)
{
    if (!mCameras.erase(camera))
        return;
    releaseSceneManager(camera->getSceneManager());
}

void DefaultCanvasRenderer::removeAllCameras()
{
    mCameras.clear();
    for (auto it = mSceneManagers.begin(); it != mSceneManagers.end();)
    {
        SceneManager* manager = *it++;
        releaseSceneManager(manager);
    }
}

void DefaultCanvasRenderer::addViewport(Viewport* viewport)
{
    if (!viewport || !mViewports.insert(viewport).second)
        return;
    if (viewport->getCamera())
        attachSceneManager(viewport->getCamera()->getSceneManager());
}

void DefaultCanvasRenderer::removeViewport(Viewport* viewport)
{
    if (!mViewports.erase(viewport))
        return;
    if (viewport->getCamera())
        releaseSceneManager(viewport->getCamera()->getSceneManager());
}

void DefaultCanvasRenderer::removeAllViewports()
{
    mViewports.clear();
    for (auto it = mSceneManagers.begin(); it != mSceneManagers.end();)
    {
        SceneManager* manager = *it++;
        releaseSceneManager(manager);
    }
}

void DefaultCanvasRenderer::addRenderTarget(RenderTarget* target)
{
    if (!target || !mRenderTargets.insert(target).second)
        return;
    Ext::RenderTargetListenerMultiplexer::addListener(target, this);
}

void DefaultCanvasRenderer::removeRenderTarget(RenderTarget* target)
{
    if (!mRenderTargets.erase(target))
        return;
    Ext::RenderTargetListenerMultiplexer::removeListener(target, this);
}

void DefaultCanvasRenderer::removeAllRenderTargets()
{
    for (RenderTarget* target : mRenderTargets)
        Ext::RenderTargetListenerMultiplexer::removeListener(target, this);
    mRenderTargets.clear();
}

void DefaultCanvasRenderer::setRenderQueueGroup(std::uint8_t group, bool hookOff)
{
    mQueueGroup = group;
    mHookOff = hookOff;
    for (SceneManager* manager : mSceneManagers)
        manager->getRenderQueue()->getQueueGroup(mQueueGroup);
}

// Notifications.

void DefaultCanvasRenderer::renderQueueStarted(uint8 queueGroupId, const String& invocation, bool&)
{
    if (!invocation.empty() || mHookOff || queueGroupId != mQueueGroup)
        return;
    SceneManager* manager = Root::getSingletonPtr() ? Root::getSingleton()._getCurrentSceneManager() : nullptr;
    Viewport* viewport = manager ? manager->getCurrentViewport() : nullptr;
    if (!viewport)
        return;
    if (manager->getFindVisibleObjects())
        renderIfAttached(viewport);
    else if (isLayerPass(manager))
        renderLayerPass(viewport);
}

void DefaultCanvasRenderer::renderLayerPass(Viewport*) {}

void DefaultCanvasRenderer::renderIfAttached(Viewport* viewport)
{
    Camera* camera = viewport->getCamera();
    SceneManager* manager = camera ? camera->getSceneManager() : nullptr;
    if (manager && manager->getFindVisibleObjects() && mCameras.count(camera))
        renderCanvas(viewport);
    else if (mViewports.count(viewport))
        renderCanvas(viewport);
}

void DefaultCanvasRenderer::postRenderTargetUpdate(const RenderTargetEvent& evt)
{
    RenderTarget* target = evt.source;
    if (!target || target->getNumViewports() == 0 || !mRenderSystem)
        return;
    Viewport* viewport = target->getViewport(0);
    mRenderSystem->_setViewport(viewport);
    mRenderSystem->_beginFrame();
    renderCanvas(viewport);
    mRenderSystem->_endFrame();
}

void DefaultCanvasRenderer::renderTargetDestroyed(const RenderTargetEvent& evt)
{
    mRenderTargets.erase(evt.source);
}

// Drawing.

void DefaultCanvasRenderer::renderCanvas(Viewport* viewport)
{
    if (!mCanvas)
        return;
    prepareRenderState(true);
    ICanvas::SpriteList sprites;
    mCanvas->findVisibleSprites(sprites, viewport ? viewport->getVisibilityMask() : 0xFFFFFFFF);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](ISprite* a, ISprite* b) { return a->getZOrder() > b->getZOrder(); });
    for (ISprite* sprite : sprites)
    {
        prepareRenderState(false);
        if (Sprite* drawable = Sprite::castFrom(sprite))
            drawable->render();
    }
    flush();
    if (viewport && viewport->getCamera())
        restoreCamera(viewport->getCamera());
}

void DefaultCanvasRenderer::setMatrices(const Matrix4& world, TrackVertexColourType tracking)
{
    const GpuProgramParametersPtr& params = mRenderSystem->getFixedFunctionParams(tracking, FOG_NONE);
    if (!params)
        return;
    Matrix4 projection;
    if (IColourIDHitTestState::isModeActive())
        mRenderSystem->_convertProjectionMatrix(
            IColourIDHitTestState::getSingletonPtr()->getCropMatrix() * mCanvas->getProjectionMatrix(), projection,
            false);
    else
        projection = mCanvas->getProjectionMatrixRS();
    params->setConstant(FF_WORLD, world);
    params->setConstant(FF_VIEW, mCanvas->getViewMatrix());
    params->setConstant(FF_PROJECTION, forTarget(mRenderSystem, projection));
    params->setConstant(FF_FOG_COLOUR, ColourValue::White);
    params->setConstant(FF_FOG_PARAMS, Vector4(1, 0, 1, 1));
    mRenderSystem->applyFixedFunctionParams(params, GPV_ALL);
}

void DefaultCanvasRenderer::setSurfaceColour(const ColourValue& emissive)
{
    const GpuProgramParametersPtr& params = mRenderSystem->getFixedFunctionParams(TVC_NONE, FOG_NONE);
    if (!params)
        return;
    params->setConstant(FF_AMBIENT, ColourValue::Black);
    params->setConstant(FF_DIFFUSE, ColourValue::Black);
    params->setConstant(FF_SPECULAR, ColourValue::Black);
    params->setConstant(FF_EMISSIVE, emissive);
    params->setConstant(FF_SHININESS, Vector4(0, 0, 0, 0));
    mRenderSystem->applyFixedFunctionParams(params, GPV_ALL);
}

void DefaultCanvasRenderer::setBlending(int source, int dest)
{
    ColourBlendState state;
    state.sourceFactor = state.sourceFactorAlpha = static_cast<SceneBlendFactor>(source);
    state.destFactor = state.destFactorAlpha = static_cast<SceneBlendFactor>(dest);
    mRenderSystem->setColourBlendState(state);
}

void DefaultCanvasRenderer::prepareRenderState(bool force)
{
    if (!force && !mStateDirty)
        return;
    mStateDirty = false;
    if (!mRenderSystem || !mCanvas)
        return;
    const bool colourID = IColourIDHitTestState::isModeActive();
    setMatrices(Matrix4::IDENTITY);
    mRenderSystem->_setDepthBufferParams(false, false, CMPF_LESS_EQUAL);
    mRenderSystem->_setCullingMode(CULL_NONE);
    // Every channel written; blending per batch.
    mRenderSystem->setColourBlendState(ColourBlendState());
    if (mRenderSystem->isGpuProgramBound(GPT_FRAGMENT_PROGRAM))
        mRenderSystem->unbindGpuProgram(GPT_FRAGMENT_PROGRAM);
    if (mRenderSystem->isGpuProgramBound(GPT_VERTEX_PROGRAM))
        mRenderSystem->unbindGpuProgram(GPT_VERTEX_PROGRAM);
    mRenderSystem->_setDepthBias(0, 0);
    mRenderSystem->setLightingEnabled(colourID);
    mRenderSystem->setShadingType(colourID ? SO_FLAT : SO_GOURAUD);
    mRenderSystem->_setAlphaRejectSettings(CMPF_ALWAYS_PASS, 0, false);
    mRenderSystem->_disableTextureUnitsFrom(0);
}

void DefaultCanvasRenderer::applySampler(const TexturePtr& texture)
{
    if (!mSampler)
    {
        if (TextureManager* textures = TextureManager::getSingletonPtr())
            mSampler = textures->createSampler();
        else
            mSampler = std::make_shared<Sampler>();
    }
    const FilterOptions filter = mLinearFiltering ? FO_LINEAR : FO_POINT;
    mSampler->setFiltering(filter, filter, FO_NONE);
    mSampler->setAddressingMode(TAM_CLAMP);
    if (MaterialManager* materials = MaterialManager::getSingletonPtr())
        mSampler->setAnisotropy(materials->getDefaultAnisotropy());
    (void)texture;
    mRenderSystem->_setSampler(0, *mSampler);
}

void DefaultCanvasRenderer::applyTextureUnitState()
{
    if (!mRenderSystem)
        return;
    if (IColourIDHitTestState::isModeActive())
    {
        mColourBlend.operation = LBX_SOURCE2;
        mColourBlend.source1 = LBS_TEXTURE;
        mColourBlend.source2 = LBS_MANUAL;
        mColourBlend.factor = 1;
    }
    else
    {
        mColourBlend.operation = LBX_MODULATE;
        mColourBlend.source1 = LBS_DIFFUSE;
        mColourBlend.source2 = LBS_TEXTURE;
    }
    mRenderSystem->_setTextureCoordSet(0, 0);
    mRenderSystem->_setTextureCoordCalculation(0, TEXCALC_NONE, nullptr);
    mRenderSystem->_setTextureBlendMode(0, mColourBlend);
    mRenderSystem->_setTextureBlendMode(0, mAlphaBlend);
    mRenderSystem->_setTextureMatrix(0, Matrix4::IDENTITY);
    mRenderSystem->_setAlphaRejectSettings(CMPF_GREATER, 0, false);
    mRenderSystem->_disableTextureUnitsFrom(1);
}

void DefaultCanvasRenderer::applyGroupState(const SpriteVertexGroup& group, bool enabled)
{
    if (!enabled || group.vertices.empty() || !mRenderSystem)
        return;
    prepareRenderState(false);
    if (group.texture)
    {
        applyTextureUnitState();
        mRenderSystem->_setTexture(0, true, group.texture);
        applySampler(group.texture);
    }
    mRenderSystem->_setPolygonMode(static_cast<PolygonMode>(group.polygonMode));
    setBlending(group.sourceFactor, group.destFactor);
    mRenderSystem->_setDepthBufferParams(group.depthCheck, false, CMPF_LESS_EQUAL);
}

CanvasPrimitive& DefaultCanvasRenderer::findBatch(const SpriteVertexGroup& group)
{
    std::vector<CanvasPrimitive>& batches = group.texture ? mTexturedBatches : mPlainBatches;
    const bool fits = mVertexCapacity - mVerticesUsed >= group.vertices.size() &&
                      mIndexCapacity - mIndicesUsed >= group.indices.size();
    const bool mergeable = group.operationType == 1 || group.operationType == 2 || group.operationType == 4;
    if (!IColourIDHitTestState::isModeActive() && fits && mergeable)
    {
        for (CanvasPrimitive& batch : batches)
        {
            if (batch.texture == group.texture && batch.operationType == group.operationType &&
                batch.polygonMode == group.polygonMode && batch.sourceFactor == group.sourceFactor &&
                batch.destFactor == group.destFactor && batch.depthCheck == group.depthCheck &&
                (batch.indexCount > 0) == !group.indices.empty())
                return batch;
        }
    }
    flush();
    CanvasPrimitive batch;
    batch.owner = group.owner;
    batch.operationType = group.operationType;
    batch.polygonMode = group.polygonMode;
    batch.sourceFactor = group.sourceFactor;
    batch.destFactor = group.destFactor;
    batch.depthCheck = group.depthCheck;
    batch.texture = group.texture;
    batch.firstVertex = mVerticesUsed;
    batch.firstIndex = mIndicesUsed;
    batches.push_back(batch);
    return batches.back();
}

void DefaultCanvasRenderer::lockVertices()
{
    if (!mVertexWrite && mVertexBuffer)
        mVertexWrite = static_cast<SpriteVertex*>(mVertexBuffer->lock(HardwareBuffer::HBL_DISCARD));
}

void DefaultCanvasRenderer::lockIndices()
{
    if (!mIndexWrite && mIndexBuffer)
        mIndexWrite = static_cast<std::uint16_t*>(mIndexBuffer->lock(HardwareBuffer::HBL_DISCARD));
}

void DefaultCanvasRenderer::unlockBuffers()
{
    if (mVertexBuffer && mVertexBuffer->isLocked())
        mVertexBuffer->unlock();
    if (mIndexBuffer && mIndexBuffer->isLocked())
        mIndexBuffer->unlock();
    mVertexWrite = nullptr;
    mIndexWrite = nullptr;
}

void DefaultCanvasRenderer::transformVertices(const Matrix4& m, const SpriteVertexGroup& group,
                                              SpriteVertex* destination)
{
    for (const SpriteVertex& vertex : group.vertices)
    {
        const float w = m[3][0] * vertex.x + m[3][1] * vertex.y + m[3][2] * vertex.z + m[3][3];
        const float inverse = w != 0 ? 1.0f / w : 1.0f;
        *destination = vertex;
        destination->colour = toBufferColour(vertex.colour);
        destination->x = (m[0][0] * vertex.x + m[0][1] * vertex.y + m[0][2] * vertex.z + m[0][3]) * inverse;
        destination->y = (m[1][0] * vertex.x + m[1][1] * vertex.y + m[1][2] * vertex.z + m[1][3]) * inverse;
        destination->z = (m[2][0] * vertex.x + m[2][1] * vertex.y + m[2][2] * vertex.z + m[2][3]) * inverse;
        ++destination;
    }
}

void DefaultCanvasRenderer::addVertexGroup(const Matrix4& transform, const SpriteVertexGroup& group)
{
    if (group.vertices.empty() || !mVertexBuffer)
        return;
    // A group larger than the buffers is drawn on its own in buffers grown to hold it.
    const bool oversize = group.vertices.size() > mVertexCapacity || group.indices.size() > mIndexCapacity;
    if (oversize)
    {
        flush();
        growBuffers(std::max<std::uint32_t>(mVertexCapacity, static_cast<std::uint32_t>(group.vertices.size())),
                    std::max<std::uint32_t>(mIndexCapacity, static_cast<std::uint32_t>(group.indices.size())));
    }
    CanvasPrimitive& batch = findBatch(group);
    lockVertices();
    if (!mVertexWrite)
        return;
    const std::uint32_t count = static_cast<std::uint32_t>(group.vertices.size());
    transformVertices(transform, group, mVertexWrite + batch.firstVertex + batch.vertexCount);
    batch.vertexCount += count;
    mVerticesUsed += count;
    if (!group.indices.empty())
    {
        lockIndices();
        if (mIndexWrite)
        {
            const std::uint32_t indexCount = static_cast<std::uint32_t>(group.indices.size());
            std::memcpy(mIndexWrite + batch.firstIndex + batch.indexCount, group.indices.data(),
                        indexCount * sizeof(std::uint16_t));
            batch.indexCount += indexCount;
            mIndicesUsed += indexCount;
        }
    }
    if (oversize)
        flush();
}

ColourValue DefaultCanvasRenderer::pickColour(const ISprite* owner) const
{
    IColourIDHitTestState* hitTest = IColourIDHitTestState::getSingletonPtr();
    if (!owner || !hitTest)
        return ColourValue(0, 0, 0, 0);
    const std::uint32_t id = owner->getPickId() ? hitTest->getHitTestColourID(owner->getPickId()) | 0xFF000000u : 0u;
    return ColourValue(((id >> 16) & 0xFF) / 255.0f, ((id >> 8) & 0xFF) / 255.0f, (id & 0xFF) / 255.0f,
                       ((id >> 24) & 0xFF) / 255.0f);
}

void DefaultCanvasRenderer::drawBatch(const CanvasPrimitive& batch)
{
    mRenderOp.operationType = static_cast<RenderOperation::OperationType>(batch.operationType);
    mRenderOp.vertexData->vertexStart = batch.firstVertex;
    mRenderOp.vertexData->vertexCount = batch.vertexCount;
    mRenderOp.useIndexes = false;
    // OGRE counts a draw once per pass iteration.
    mRenderSystem->setCurrentPassIterationCount(1);
    mRenderSystem->_render(mRenderOp);
}

void DefaultCanvasRenderer::flush()
{
    if (!hasBatches())
        return;
    drawBatches();
    clearBatches();
}

void DefaultCanvasRenderer::drawBatches(float alphaFactor)
{
    if (!hasBatches())
        return;
    unlockBuffers();
    if (!mRenderSystem)
        return;
    const bool colourID = IColourIDHitTestState::isModeActive();
    mRenderSystem->_disableTextureUnitsFrom(0);
    for (const CanvasPrimitive& batch : mPlainBatches)
    {
        mRenderSystem->_setPolygonMode(static_cast<PolygonMode>(batch.polygonMode));
        setBlending(batch.sourceFactor, batch.destFactor);
        mRenderSystem->_setDepthBufferParams(batch.depthCheck, false, CMPF_LESS_EQUAL);
        if (colourID)
            setSurfaceColour(pickColour(batch.owner));
        drawBatch(batch);
    }
    if (!mTexturedBatches.empty())
        applyTextureUnitState();
    // The alpha of a second, see-through drawing: texture alpha times a constant.
    const LayerBlendModeEx plainAlpha = mAlphaBlend;
    if (alphaFactor != 1.0f && !colourID)
    {
        mAlphaBlend.operation = LBX_MODULATE;
        mAlphaBlend.source1 = LBS_TEXTURE;
        mAlphaBlend.source2 = LBS_MANUAL;
        mAlphaBlend.alphaArg2 = alphaFactor;
        mRenderSystem->_setTextureBlendMode(0, mAlphaBlend);
    }
    for (const CanvasPrimitive& batch : mTexturedBatches)
    {
        mRenderSystem->_setPolygonMode(static_cast<PolygonMode>(batch.polygonMode));
        mRenderSystem->_setTexture(0, true, batch.texture);
        applySampler(batch.texture);
        if (colourID)
        {
            const ColourValue colour = pickColour(batch.owner);
            setSurfaceColour(colour);
            setBlending(SBF_ONE, SBF_ZERO);
            mRenderSystem->_setDepthBufferParams(batch.depthCheck, true, CMPF_LESS_EQUAL);
            mColourBlend.colourArg2 = colour;
            mRenderSystem->_setTextureBlendMode(0, mColourBlend);
        }
        else
        {
            setBlending(batch.sourceFactor, batch.destFactor);
            mRenderSystem->_setDepthBufferParams(batch.depthCheck, false, CMPF_LESS_EQUAL);
        }
        drawBatch(batch);
    }
    if (alphaFactor != 1.0f && !colourID)
    {
        mAlphaBlend = plainAlpha;
        mRenderSystem->_setTextureBlendMode(0, mAlphaBlend);
    }
}

void DefaultCanvasRenderer::renderGroupWithPass(const Matrix4& transform, const SpriteVertexGroup& group, Pass* pass)
{
    if (!mRenderSystem || !pass || group.vertices.empty() || !mVertexBuffer)
        return;
    flush();
    if (group.vertices.size() > mVertexCapacity)
        growBuffers(static_cast<std::uint32_t>(group.vertices.size()), mIndexCapacity);
    const bool colourID = IColourIDHitTestState::isModeActive();
    // The pass made current: its fixed-function state and texture units.
    const GpuProgramParametersPtr& params =
        mRenderSystem->getFixedFunctionParams(colourID ? TVC_NONE : pass->getVertexColourTracking(), FOG_NONE);
    if (colourID)
    {
        setSurfaceColour(pickColour(group.owner));
        mRenderSystem->setLightingEnabled(true);
        mRenderSystem->_disableTextureUnitsFrom(0);
        setBlending(SBF_ONE, SBF_ZERO);
        mRenderSystem->_setDepthBufferParams(pass->getDepthCheckEnabled(), true, pass->getDepthFunction());
    }
    else
    {
        if (params)
        {
            params->setConstant(FF_AMBIENT, pass->getAmbient());
            params->setConstant(FF_DIFFUSE, pass->getDiffuse());
            params->setConstant(FF_SPECULAR, pass->getSpecular());
            params->setConstant(FF_EMISSIVE, pass->getSelfIllumination());
            params->setConstant(FF_SHININESS, Vector4(pass->getShininess(), 0, 0, 0));
        }
        mRenderSystem->setLightingEnabled(pass->getLightingEnabled());
        mRenderSystem->setShadingType(pass->getShadingMode());
        mRenderSystem->setColourBlendState(pass->getBlendState());
        mRenderSystem->_setDepthBufferParams(pass->getDepthCheckEnabled(), pass->getDepthWriteEnabled(),
                                             pass->getDepthFunction());
        // Canvas rectangles wind either way (their corners come in any order).
        mRenderSystem->_setCullingMode(CULL_NONE);
        mRenderSystem->_setAlphaRejectSettings(pass->getAlphaRejectFunction(), pass->getAlphaRejectValue(), false);
        unsigned short unit = 0;
        for (; unit < pass->getNumTextureUnitStates(); ++unit)
            mRenderSystem->_setTextureUnitSettings(unit, *pass->getTextureUnitState(unit));
        mRenderSystem->_disableTextureUnitsFrom(unit);
    }
    mRenderSystem->_setPolygonMode(pass->getPolygonMode());
    setMatrices(transform, colourID ? TVC_NONE : pass->getVertexColourTracking());

    // Sprite-space vertices: the world matrix places them.
    lockVertices();
    if (!mVertexWrite)
        return;
    SpriteVertex* destination = mVertexWrite;
    for (const SpriteVertex& vertex : group.vertices)
    {
        *destination = vertex;
        destination->colour = toBufferColour(vertex.colour);
        ++destination;
    }
    unlockBuffers();
    CanvasPrimitive batch;
    batch.operationType = group.operationType;
    batch.vertexCount = static_cast<std::uint32_t>(group.vertices.size());
    drawBatch(batch);
    clearBatches();
}

void DefaultCanvasRenderer::restoreCamera(Camera* camera)
{
    if (!mRenderSystem)
        return;
    const GpuProgramParametersPtr& params = mRenderSystem->getFixedFunctionParams(TVC_NONE, FOG_NONE);
    if (!params)
        return;
    params->setConstant(FF_VIEW, camera->getViewMatrix(true));
    params->setConstant(FF_PROJECTION, forTarget(mRenderSystem, camera->getProjectionMatrixRS()));
    mRenderSystem->applyFixedFunctionParams(params, GPV_ALL);
}
} // namespace Ogre
