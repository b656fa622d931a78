#include "engine/render/hittest/ColourIDHitTest.h"

#include "engine/core/log/EngineLog.h"
#include "engine/render/hittest/ColourIdStamp.h"
#include "engine/render/hittest/HitTestOwner.h"

#include <OgreCamera.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>

namespace Ogre
{
namespace
{
const char* const SCRATCH_MATERIAL = "ColourIDHitTest/FixedFunction";
const std::uint32_t NONE = ColourIdStamp::NONE;

std::uint32_t indexOfPixel(std::uint32_t pixel)
{
    return (pixel >> 1) & 0x7FFFFFu;
}

bool inColourIdScheme(const Pass* pass, unsigned short schemeIndex)
{
    return pass->getParent() && pass->getParent()->_getSchemeIndex() == schemeIndex && pass->hasFragmentProgram();
}
} // namespace

ColourIDHitTest* ColourIDHitTest::msInstance = nullptr;
const char* const ColourIDHitTest::POINT_TEXTURE_NAME = "ColourIDPointRenderTexture";
const char* const ColourIDHitTest::RECT_TEXTURE_NAME = "ColourIDRectRenderTexture";

// Stamps what the walk queues while a hit-test image is drawn: a renderable's own owner
// first (a sub-entity's selector), else the id the walk set for its object.
class ColourIDHitTest::StampListener : public RenderQueue::RenderableListener
{
public:
    explicit StampListener(ColourIDHitTest& hitTest) : mHitTest(hitTest) {}

    bool renderableQueued(Renderable* renderable, uint8 group, ushort priority, Technique** technique,
                          RenderQueue* queue) override
    {
        if (mHitTest.mRendering && renderable)
        {
            std::uint32_t id = mHitTest.mCurrentColourID;
            if (HitTestOwner::has(*renderable))
                id = mHitTest.getHitTestColourID(HitTestOwner::get(*renderable));
            if (id != NONE)
                ColourIdStamp::stamp(*renderable, id);
        }
        return previous ? previous->renderableQueued(renderable, group, priority, technique, queue) : true;
    }

    RenderQueue::RenderableListener* previous = nullptr;

private:
    ColourIDHitTest& mHitTest;
};

// Everything a hit-test render changes, put back on every way out.
class ColourIDHitTest::RenderGuard
{
public:
    RenderGuard(ColourIDHitTest& hitTest, SceneManager& scene, Camera& camera, Viewport& source)
        : mHitTest(hitTest), mScene(scene), mCamera(camera), mSource(source)
    {
        mAspect = camera.getAspectRatio();
        mCustomProjection = camera.isCustomProjectionMatrixEnabled();
        if (mCustomProjection)
            mProjection = camera.getProjectionMatrix();
        mDisplayNodes = scene.getDisplaySceneNodes();
        mBoundingBoxes = scene.getShowBoundingBoxes();
        mVisitor = scene.getQueuedRenderableVisitor();
        RenderQueue* queue = scene.getRenderQueue();
        hitTest.mStampListener->previous = queue->getRenderableListener();
        mQueueListener = hitTest.mStampListener->previous;
        queue->setRenderableListener(hitTest.mStampListener.get());
    }

    ~RenderGuard()
    {
        mHitTest.mRendering = false;
        mHitTest.mCurrentColourID = NONE;
        mScene.setQueuedRenderableVisitor(mVisitor);
        mScene.getRenderQueue()->setRenderableListener(mQueueListener);
        mHitTest.mStampListener->previous = nullptr;
        mScene.setDisplaySceneNodes(mDisplayNodes);
        mScene.showBoundingBoxes(mBoundingBoxes);
        mCamera.setAspectRatio(mAspect);
        if (mCustomProjection)
            mCamera.setCustomProjectionMatrix(true, mProjection);
        else
            mCamera.setCustomProjectionMatrix(false);
        if (mHitViewport)
            mHitViewport->setCamera(nullptr);
        // The camera's viewport is the one it is shown in, not the hit-test target's.
        mCamera._notifyViewport(&mSource);
    }

    Viewport* mHitViewport = nullptr;
    Real savedAspect() const { return mAspect; }

private:
    ColourIDHitTest& mHitTest;
    SceneManager& mScene;
    Camera& mCamera;
    Viewport& mSource;
    Real mAspect;
    bool mCustomProjection;
    Matrix4 mProjection;
    bool mDisplayNodes;
    bool mBoundingBoxes;
    SceneManager::SceneMgrQueuedRenderableVisitor* mVisitor;
    RenderQueue::RenderableListener* mQueueListener;
};

void ColourIDQueuedRenderableVisitor::visit(const Pass* pass, RenderableList& renderables)
{
    mUsedPass = mHitTest.setColourIDPass(pass);
    for (Renderable* renderable : renderables)
        mHitTest.renderColourIDObject(renderable, mUsedPass);
}

void ColourIDQueuedRenderableVisitor::visit(RenderablePass* pair)
{
    mUsedPass = mHitTest.setColourIDPass(pair->pass);
    mHitTest.renderColourIDObject(pair->renderable, mUsedPass);
}

ColourIDHitTest::ColourIDHitTest()
{
    msInstance = this;
    mVisitor.reset(new ColourIDQueuedRenderableVisitor(*this));
    mStampListener.reset(new StampListener(*this));
    mObjects.reserve(RESERVED_OBJECTS);
    mSchemeIndex = MaterialManager::getSingleton()._getSchemeIndex(ColourIdStamp::SCHEME_NAME);
    mPointTexture = createHitTestTexture(POINT_TEXTURE_NAME, 2, 2);
    mRectTexture = createHitTestTexture(RECT_TEXTURE_NAME, mRectTextureWidth, mRectTextureHeight);
    mScratchMaterial = MaterialManager::getSingleton().create(
        SCRATCH_MATERIAL, ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME);
    mScratchMaterial->removeAllTechniques();
    mScratchMaterial->createTechnique();
}

ColourIDHitTest::~ColourIDHitTest()
{
    mVisitor.reset();
    mScratchPasses.clear();
    if (MaterialManager* materials = MaterialManager::getSingletonPtr())
        if (mScratchMaterial)
            materials->remove(mScratchMaterial);
    mScratchMaterial.reset();
    mCurrentTexture.reset();
    if (TextureManager* textures = TextureManager::getSingletonPtr())
    {
        for (TexturePtr* texture : {&mPointTexture, &mRectTexture})
            if (*texture)
                textures->remove(*texture);
    }
    mPointTexture.reset();
    mRectTexture.reset();
    if (msInstance == this)
        msInstance = nullptr;
}

ColourIDHitTest& ColourIDHitTest::getSingleton()
{
    assert(msInstance);
    return *msInstance;
}

TexturePtr ColourIDHitTest::createHitTestTexture(const String& name, std::uint32_t width, std::uint32_t height)
{
    TexturePtr texture = TextureManager::getSingleton().createManual(
        name, ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME, TEX_TYPE_2D, width, height, 0, PF_A8R8G8B8,
        TU_RENDERTARGET);
    texture->getBuffer()->getRenderTarget()->setAutoUpdated(false);
    return texture;
}

std::uint32_t ColourIDHitTest::addEntry(const Entry& entry)
{
    if (mObjects.size() >= MAX_OBJECTS)
    {
        if (!mFullLogged)
            engineLog(ENGINE_LOG_ERROR, "ColourIDHitTest: more than 8388607 objects in one render; the rest get no "
                                        "colour id");
        mFullLogged = true;
        return NONE;
    }
    mObjects.push_back(entry);
    return 2u * std::uint32_t(mObjects.size() - 1);
}

template <class Key>
std::uint32_t ColourIDHitTest::registerEntry(std::map<Key, std::uint32_t>& ids, const Key& key, const Entry& entry)
{
    auto found = ids.find(key);
    if (found != ids.end())
        return found->second;
    const std::uint32_t id = addEntry(entry);
    if (id != NONE)
        ids[key] = id;
    return id;
}

std::uint32_t ColourIDHitTest::getHitTestColourID(OgreObject* object)
{
    Entry entry;
    entry.object = object;
    return registerEntry(mObjectIDs, object, entry);
}

std::uint32_t ColourIDHitTest::getHitTestColourIDForPick(std::int32_t pickId)
{
    Entry entry;
    entry.pickId = pickId;
    entry.isPick = true;
    return registerEntry(mPickIDs, pickId, entry);
}

std::uint32_t ColourIDHitTest::setCurrentColourID(std::uint32_t id)
{
    const std::uint32_t previous = mCurrentColourID;
    mCurrentColourID = id;
    return previous;
}

std::uint32_t ColourIDHitTest::colourIDOf(const MovableObject& object)
{
    return getHitTestColourID(HitTestOwner::get(object));
}

bool ColourIDHitTest::renderHitTestImage(Viewport* viewport)
{
    Camera* camera = viewport ? viewport->getCamera() : nullptr;
    SceneManager* scene = camera ? camera->getSceneManager() : nullptr;
    if (!scene || !mCurrentTexture)
        return false;
    mObjects.clear();
    mObjectIDs.clear();
    mPickIDs.clear();
    mObjects.reserve(RESERVED_OBJECTS);
    mFullLogged = false;
    mScratchPasses.clear();
    mScratchMaterial->getTechnique(0)->removeAllPasses();

    RenderGuard guard(*this, *scene, *camera, *viewport);
    RenderTarget* target = mCurrentTexture->getBuffer()->getRenderTarget();
    Viewport* hitViewport = nullptr;
    if (target->getNumViewports() == 0)
    {
        hitViewport = target->addViewport(camera, 0, viewport->getLeft(), viewport->getTop(), viewport->getWidth(),
                                          viewport->getHeight());
        hitViewport->setOverlaysEnabled(false);
        hitViewport->setSkiesEnabled(false);
        hitViewport->setShadowsEnabled(false);
        hitViewport->setBackgroundColour(ColourValue::White);
    }
    else
    {
        hitViewport = target->getViewport(0);
        hitViewport->setCamera(camera);
        hitViewport->setDimensions(viewport->getLeft(), viewport->getTop(), viewport->getWidth(),
                                   viewport->getHeight());
    }
    guard.mHitViewport = hitViewport;
    // A new or resized viewport sets an automatic aspect ratio from the tiny target.
    camera->setAspectRatio(guard.savedAspect());
    hitViewport->setMaterialScheme(ColourIdStamp::SCHEME_NAME);
    hitViewport->setVisibilityMask(viewport->getVisibilityMask() & mQueryMask);
    scene->setQueuedRenderableVisitor(mVisitor.get());
    scene->setDisplaySceneNodes(false);
    scene->showBoundingBoxes(false);
    mRendering = true;

    const float l = mRect.left, t = mRect.top, r = mRect.right, b = mRect.bottom;
    const float sx = 1.0f / (r - l);
    const float sy = 1.0f / (b - t);
    mCropMatrix = Matrix4(sx, 0, 0, sx * (1.0f - (l + r)), 0, sy, 0, sy * ((t + b) - 1.0f), 0, 0, 1, 0, 0, 0, 0, 1);
    camera->setCustomProjectionMatrix(true, mCropMatrix * camera->getProjectionMatrix());
    target->update(false);
    return true;
}

void ColourIDHitTest::readPixels(std::vector<std::uint32_t>& pixels, std::uint32_t& width, std::uint32_t& height)
{
    HardwarePixelBufferSharedPtr buffer = mCurrentTexture->getBuffer();
    width = std::max<std::uint32_t>(1, std::uint32_t(buffer->getWidth()));
    height = std::max<std::uint32_t>(1, std::uint32_t(buffer->getHeight()));
    pixels.assign(std::size_t(width) * height, 0xFFFFFFFFu);
    PixelBox box(width, height, 1, PF_A8R8G8B8, pixels.data());
    buffer->blitToMemory(box);
}

const ColourIDHitTest::Entry* ColourIDHitTest::entryOfPixel(std::uint32_t pixel) const
{
    const std::uint32_t index = indexOfPixel(pixel);
    return index < mObjects.size() ? &mObjects[index] : nullptr;
}

ColourIDHitTest::Entry ColourIDHitTest::readPointHit()
{
    std::vector<std::uint32_t> pixels;
    std::uint32_t width = 0, height = 0;
    readPixels(pixels, width, height);
    const std::uint32_t cx = std::uint32_t(width * 0.5f), cy = std::uint32_t(height * 0.5f);
    const std::uint32_t offsets[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& offset : offsets)
    {
        const std::uint32_t x = std::min(cx + offset[0], width - 1);
        const std::uint32_t y = std::min(cy + offset[1], height - 1);
        if (const Entry* entry = entryOfPixel(pixels[x + std::size_t(y) * width]))
            return *entry;
    }
    return Entry();
}

ColourIDHitTest::Entry ColourIDHitTest::hitTestPointEntry(Viewport* viewport, float x, float y)
{
    if (!viewport || !std::isfinite(x) || !std::isfinite(y))
        return Entry();
    mCurrentTexture = mPointTexture;
    mTextureWidth = std::uint32_t(mPointTexture->getWidth());
    mTextureHeight = std::uint32_t(mPointTexture->getHeight());
    const float w = float(std::max(1, viewport->getActualWidth()));
    const float h = float(std::max(1, viewport->getActualHeight()));
    mRect = Rect{std::max(0.0f, x - 1.0f / w), std::max(0.0f, y - 1.0f / h), x + 1.0f / w, y + 1.0f / h};
    if (!renderHitTestImage(viewport))
        return Entry();
    return readPointHit();
}

OgreObject* ColourIDHitTest::hitTestPoint(Viewport* viewport, float x, float y)
{
    return hitTestPointEntry(viewport, x, y).object;
}

std::vector<ColourIDHitTest::Entry> ColourIDHitTest::hitTestRectEntries(Viewport* viewport, const Rect& rect)
{
    std::vector<Entry> result;
    if (!viewport || (rect.left <= 0.0f && rect.right <= 0.0f) || (rect.top <= 0.0f && rect.bottom <= 0.0f))
        return result;
    if (!std::isfinite(rect.left) || !std::isfinite(rect.top) || !std::isfinite(rect.right) ||
        !std::isfinite(rect.bottom))
        return result;
    mCurrentTexture = mRectTexture;
    mTextureWidth = std::uint32_t(mRectTexture->getWidth());
    mTextureHeight = std::uint32_t(mRectTexture->getHeight());
    mRect = rect;
    if (mRect.left == mRect.right)
        mRect.left -= 1.0f / float(std::max(1, viewport->getActualWidth()));
    if (mRect.top == mRect.bottom)
        mRect.top -= 1.0f / float(std::max(1, viewport->getActualHeight()));
    if (!renderHitTestImage(viewport))
        return result;
    std::vector<std::uint32_t> pixels;
    std::uint32_t width = 0, height = 0;
    readPixels(pixels, width, height);
    std::vector<std::uint32_t> seen;
    for (std::uint32_t x = 0; x < width; ++x)
        for (std::uint32_t y = 0; y < height; ++y)
        {
            const std::uint32_t index = indexOfPixel(pixels[x + std::size_t(y) * width]);
            if (index >= mObjects.size() || std::find(seen.begin(), seen.end(), index) != seen.end())
                continue;
            seen.push_back(index);
            result.push_back(mObjects[index]);
        }
    return result;
}

std::vector<OgreObject*> ColourIDHitTest::hitTestRect(Viewport* viewport, const Rect& rect)
{
    std::vector<OgreObject*> objects;
    for (const Entry& entry : hitTestRectEntries(viewport, rect))
        if (!entry.isPick && entry.object)
            objects.push_back(entry.object);
    return objects;
}

void ColourIDHitTest::useSmallRectTexture()
{
    if (mRectTextureWidth == 16 && mRectTextureHeight == 16)
        return;
    mRectTextureWidth = 16;
    mRectTextureHeight = 16;
    if (mCurrentTexture == mRectTexture)
        mCurrentTexture.reset();
    TextureManager::getSingleton().remove(mRectTexture);
    mRectTexture = createHitTestTexture(RECT_TEXTURE_NAME, 16, 16);
}

Pass* ColourIDHitTest::scratchPassFor(const Pass* pass)
{
    auto found = mScratchPasses.find(pass);
    if (found != mScratchPasses.end())
        return found->second;
    Pass* scratch = mScratchMaterial->getTechnique(0)->createPass();
    *scratch = *pass;
    // Lit by nothing but its own emissive colour: the id, flat and opaque.
    scratch->setLightingEnabled(true);
    scratch->setShadingMode(SO_FLAT);
    scratch->setFog(true, FOG_NONE, ColourValue::White, 1.0f, 0.0f, 1.0f);
    scratch->setSceneBlending(SBF_ONE, SBF_ZERO);
    scratch->setAmbient(ColourValue::Black);
    scratch->setDiffuse(ColourValue::Black);
    scratch->setSpecular(ColourValue::Black);
    scratch->setShininess(0.0f);
    scratch->setVertexColourTracking(TVC_NONE);
    if (scratch->hasFragmentProgram())
        scratch->setFragmentProgram("");
    scratch->_load();
    mScratchPasses[pass] = scratch;
    return scratch;
}

const Pass* ColourIDHitTest::setColourIDPass(const Pass* pass)
{
    if (!pass)
        return pass;
    if (inColourIdScheme(pass, mSchemeIndex))
        return pass;
    return scratchPassFor(pass);
}

void ColourIDHitTest::renderColourIDObject(Renderable* renderable, const Pass* pass)
{
    if (!renderable || !pass)
        return;
    const std::uint32_t id = ColourIdStamp::read(*renderable);
    if (id == NONE)
        return;
    float rgba[4];
    ColourIdStamp::toColour(id, rgba);
    mCurrentColour = ColourValue(rgba[0], rgba[1], rgba[2], rgba[3]);
    SceneManager* scene = Root::getSingleton()._getCurrentSceneManager();
    if (!scene)
        return;
    const bool ownShader = inColourIdScheme(pass, mSchemeIndex);
    // Passes drawn here from outside the visitor (the 2D systems) get their copy too.
    Pass* drawn = ownShader || pass->getParent() == mScratchMaterial->getTechnique(0) ? const_cast<Pass*>(pass)
                                                                                     : scratchPassFor(pass);
    if (ownShader)
    {
        // Such techniques draw the id themselves from their constant.
        GpuProgramParametersSharedPtr params = pass->getFragmentProgramParameters();
        if (params && params->_findNamedConstantDefinition(ColourIdStamp::CONSTANT_NAME))
            params->setNamedConstant(ColourIdStamp::CONSTANT_NAME, mCurrentColour);
    }
    else
    {
        // Each texture unit's colour is replaced by the id while its alpha stays, so alpha
        // rejection still cuts holes. OGRE's GL stages take the first source for either
        // "source" operation: the id goes in as source 1.
        drawn->setSelfIllumination(mCurrentColour);
        for (unsigned short i = 0; i < drawn->getNumTextureUnitStates(); ++i)
            drawn->getTextureUnitState(i)->setColourOperationEx(LBX_SOURCE1, LBS_MANUAL, LBS_TEXTURE, mCurrentColour,
                                                                ColourValue::White);
    }
    static const LightList noLights;
    scene->_injectRenderWithPass(drawn, renderable, false, false, &noLights);
}
} // namespace Ogre
