#include "engine/scene2d/layer/Layer.h"
#include "engine/render/material/MaterialManagerSettings.h"

#include "engine/canvas/canvas/ICanvas.h"
#include "engine/canvas/manager/ICanvasManager.h"
#include "engine/core/exception/EngineException.h"
#include "engine/core/log/EngineLog.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/render/resource/Resource.h"
#include "engine/scene2d/coordinate/Coordinate2D.h"
#include "engine/scene2d/instance/ObjectInstance.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/layer/SaverVisitor.h"
#include "engine/scene2d/loader/IScene2DLoaderManager.h"
#include "engine/scene2d/node/Scene2DObjectNode.h"
#include "engine/scene2d/scene/IScene2D.h"
#include "file/NameIO.h"

#include <OgreCamera.h>
#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include <cmath>
#include <list>

namespace Ogre
{
const std::uint32_t Layer::CHUNK_ID = Ext::StreamSerialiser::makeIdentifier("S2DL");
const char* const Layer::MASK_MATERIAL = "LayerMask";
std::atomic<std::uint32_t> Layer::msMaskCounter{0};

using Scene2DFiles::readName;
using Scene2DFiles::writeName;

namespace
{
const std::uint32_t BKOS_ID = Ext::StreamSerialiser::makeIdentifier("BKOS");
const std::uint32_t OBJS_ID = Ext::StreamSerialiser::makeIdentifier("OBJS");
// A rectangle (4 reals) and two chunk headers: the least an object record takes.
const std::size_t MIN_OBJECT_RECORD = 4 * sizeof(float) + 2 * Ext::StreamSerialiser::CHUNK_HEADER_SIZE;


IScene2D* sceneOf(ILayerManager* owner) { return owner ? owner->getScene() : nullptr; }
} // namespace

Layer::Layer(const TOgreName& name, ILayerManager* owner)
    : mQuadTree(new QuadTree()), mOwner(owner), mName(name)
{
    Vector2 size = Vector2::ZERO;
    if (IScene2D* scene = sceneOf(owner))
        size = scene->getPixelSize();
    mQuadTree->init(AxisAlignedBox2D(0, 0, size.x, size.y), QUADTREE_DEPTH);
}

Layer::~Layer()
{
    if (mReady)
        unload();
    destroyCanvas();
    clearObjects(true);
    mQuadTree.reset();
}

void Layer::addObject(Scene2DObjectNode* node)
{
    if (!node || !mObjects.insert(node).second)
        return;
    node->setQuadTreeNode(mQuadTree->createSceneNode(node));
    node->setLayer(this);
}

void Layer::removeObject(Scene2DObjectNode* node)
{
    if (!node || mObjects.erase(node) == 0)
        return;
    node->setLayer(nullptr);
    mNodesInRange.erase(node);
    if (mQuadTree->hasRoot())
        mQuadTree->destroySceneNode(node->getQuadTreeNode());
    node->setQuadTreeNode(nullptr);
}

void Layer::clearObjects(bool destroy)
{
    for (Scene2DObjectNode* node : mObjects)
    {
        mQuadTree->destroySceneNode(node->getQuadTreeNode());
        node->setQuadTreeNode(nullptr);
        if (destroy)
            delete node;
    }
    mObjects.clear();
    mNodesInRange.clear();
    mQuadTree->clearScene();
}

namespace
{
// Towards zero to two decimals, in double precision: 1.005 * 100 is 100.49..., so 1.005
// keeps 1.0. A float that already is the nearest float to a two-decimal value (0.29 is
// 0.28999..., 713.29 is 713.28997...) is kept as it is, or every save and load of a layer
// would take 0.01 off its factor. What this returns is always such a float, so rounding
// a rounded factor changes nothing.
Real truncateToHundredths(Real value)
{
    const double scaled = double(value) * 100.0;
    if (static_cast<Real>(std::round(scaled) / 100.0) == value)
        return value;
    return static_cast<Real>(std::trunc(scaled) / 100.0);
}
} // namespace

void Layer::setParallaxFactor(const Vector2& factor)
{
    mRawParallaxFactor = factor;
    mParallaxFactor.x = truncateToHundredths(factor.x);
    mParallaxFactor.y = truncateToHundredths(factor.y);
}

void Layer::setUserValue(std::uint32_t value)
{
    if (mOwner && mOwner->getObjectLayer() == this)
        return;
    mUserValue = value;
}

bool Layer::intersectsRect(const AxisAlignedBox2D& box, const Vector2& centre, const Vector2& size)
{
    if (box.isNull())
        return false;
    if (box.isInfinite())
        return true;
    const Vector2 half = size * 0.5f;
    const Vector2 low = centre - half;
    const Vector2 high = centre + half;
    const Vector2& min = box.getMinimum();
    const Vector2& max = box.getMaximum();
    return !(min.x > high.x || min.y > high.y || max.x < low.x || max.y < low.y);
}

bool Layer::intersectsKeepRect(const AxisAlignedBox2D& box) const
{
    return intersectsRect(box, mRangeCentre, mKeepSize);
}

bool Layer::intersectsLoadRect(const AxisAlignedBox2D& box) const
{
    return intersectsRect(box, mRangeCentre, mLoadSize);
}

void Layer::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    if (!visitor)
        return;
    const int d = depth + 1;
    if (hasMask())
        visitor->visitFile(parent, mMaskTexture, d);
    for (Scene2DObjectNode* node : mObjects)
    {
        // An object not loaded yet is built for the report and taken down again after it.
        const bool builtHere = !node->getObject();
        if (builtHere)
        {
            node->setActive(true);
            node->preload(true);
            node->loadResources(true);
            node->createObject();
        }
        if (auto* instance = dynamic_cast<ObjectInstance*>(IObjectInstance::castFrom(node->getObject())))
        {
            ResourcePtr resource = instance->loadResource();
            if (auto* engineResource = dynamic_cast<Ext::Resource*>(resource.get()))
                engineResource->visitReferences(visitor, parent, d);
        }
        if (builtHere)
        {
            node->setActive(false);
            node->releaseResources();
            node->unloadObject(false);
        }
    }
}

void Layer::createCanvas()
{
    IScene2D* scene = sceneOf(mOwner);
    const std::string name = (scene ? scene->getName().toString() : std::string()) + "_" + mName.toString();
    if (!mCanvas)
    {
        if (ICanvasManager* canvases = ICanvasManager::getSingletonPtr())
            mCanvas = canvases->createCanvas(TOgreName(name), false);
        else
            engineLog(ENGINE_LOG_CRITICAL, "[2D] no canvas manager: layer \"" + mName.toString() + "\" has no canvas");
    }
    if (!mCamera)
    {
        // OGRE 1.12 places a camera through its node; this one belongs to no scene.
        mCamera = new Camera(name, nullptr);
        mCameraNode = new SceneNode(nullptr, name);
        mCameraNode->attachObject(mCamera);
    }
}

void Layer::destroyMask()
{
    if (!mMaskObject && mMaskObjectName.isNone())
        return;
    IScene2D* scene = sceneOf(mOwner);
    SceneManager* manager = scene ? scene->getSceneManager() : nullptr;
    const std::string objectName = mMaskObjectName.toString();
    if (manager && manager->hasManualObject(objectName))
        manager->destroyManualObject(objectName);
    if (MaterialManager* materials = MaterialManager::getSingletonPtr())
    {
        const std::string material = objectName + " Material";
        if (materials->resourceExists(material, RGN_DEFAULT))
            materials->remove(material, RGN_DEFAULT);
    }
    mMaskObject = nullptr;
    mMaskObjectName = TOgreName();
}

void Layer::setMask(const TOgreName& texture)
{
    destroyMask();
    mMaskTexture = texture;
    if (texture.isNone())
        return;
    IScene2D* scene = sceneOf(mOwner);
    SceneManager* manager = scene ? scene->getSceneManager() : nullptr;
    Coordinate2D* coordinate = scene ? scene->getCoordinate() : nullptr;
    MaterialManager* materials = MaterialManager::getSingletonPtr();
    if (!manager || !coordinate || !materials)
    {
        engineLog(ENGINE_LOG_CRITICAL, "[2D] layer \"" + mName.toString() + "\": no scene to build its mask in");
        return;
    }
    MaterialPtr base = materials->getByName(MASK_MATERIAL, RGN_AUTODETECT);
    if (!base)
    {
        engineLog(ENGINE_LOG_ERROR, std::string("[2D] the mask material \"") + MASK_MATERIAL + "\" is missing");
        return;
    }
    const std::string objectName = "MaskObject" + std::to_string(msMaskCounter.fetch_add(1));
    mMaskObjectName = TOgreName(objectName);
    MaterialPtr material = base->clone(objectName + " Material");
    if (material->getNumTechniques() > 0 && material->getTechnique(0)->getNumPasses() > 0)
    {
        Pass* pass = material->getTechnique(0)->getPass(0);
        TextureUnitState* unit =
            pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : Ext::MaterialManagerSettings::createTextureUnit(*pass);
        unit->setTextureName(texture.toString(), TEX_TYPE_2D);
    }

    mMaskObject = manager->createManualObject(objectName);
    mMaskObject->setQueryFlags(0x80000);
    mMaskObject->begin(material->getName(), RenderOperation::OT_TRIANGLE_LIST, material->getGroup());
    const Vector2 size = scene->getPixelSize();
    struct Corner
    {
        Vector2 pixel;
        Vector2 uv;
    };
    const Corner corners[6] = {{{0, 0}, {0, 1}},           {{size.x, 0}, {1, 1}},      {{0, size.y}, {0, 0}},
                               {{size.x, size.y}, {1, 0}}, {{0, size.y}, {0, 0}}, {{size.x, 0}, {1, 1}}};
    for (const Corner& corner : corners)
    {
        const Vector2 ground = coordinate->pixelToWorld(corner.pixel);
        mMaskObject->position(ground.x, 0, ground.y);
        mMaskObject->textureCoord(corner.uv);
    }
    mMaskObject->end();
}

void Layer::destroyCanvas()
{
    if (mCanvas)
    {
        if (ICanvasManager* canvases = ICanvasManager::getSingletonPtr())
            canvases->destroyCanvas(mCanvas);
        mCanvas = nullptr;
    }
    if (mCameraNode)
        mCameraNode->detachAllObjects();
    delete mCameraNode;
    mCameraNode = nullptr;
    delete mCamera;
    mCamera = nullptr;
}

bool Layer::getMaskGeometry(Renderable*& renderable, Pass*& pass)
{
    renderable = nullptr;
    pass = nullptr;
    if (!mMaskObject || mMaskObject->getNumSections() == 0)
        return false;
    ManualObject::ManualObjectSection* section = mMaskObject->getSection(0);
    const MaterialPtr& material = section->getMaterial();
    if (!material)
        return false;
    material->load();
    if (material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0)
        return false;
    renderable = section;
    pass = material->getTechnique(0)->getPass(0);
    return true;
}

void Layer::unload()
{
    for (Scene2DObjectNode* node : mObjects)
    {
        mQuadTree->destroySceneNode(node->getQuadTreeNode());
        node->setQuadTreeNode(nullptr);
        node->setActive(false);
        node->releaseResources();
        node->unloadObject(true);
        delete node;
    }
    mObjects.clear();
    mNodesInRange.clear();
    mQuadTree->clearScene();
    destroyCanvas();
    destroyMask();
    mReady = false;
}

DataStreamPtr Layer::readWholeChunk(Ext::StreamSerialiser& serialiser, std::uint32_t id, const char* what,
                                    const char* source)
{
    if (serialiser.peekNextChunkID() != id)
        ENGINE_EXCEPT(RuntimeAssertionException, 8, std::string(what) + "[" + mName.toString() + "]", source);
    // The serialiser refuses a chunk that does not fit its parent or the stream.
    const std::uint32_t size = serialiser.peekNextChunkSize();
    DataStreamPtr data(new MemoryDataStream(size, true));
    serialiser.readNextWholeChunk(static_cast<MemoryDataStream*>(data.get())->getPtr(), size, id);
    if (size <= Ext::StreamSerialiser::CHUNK_HEADER_SIZE)
        return DataStreamPtr();
    return data;
}

void Layer::readObject(Ext::StreamSerialiser& serialiser)
{
    IScene2D* scene = sceneOf(mOwner);
    std::unique_ptr<Scene2DObjectNode> node(new Scene2DObjectNode(scene));
    float rect[4];
    serialiser.read(rect, 4);
    node->setBounds(AxisAlignedBox2D(std::min(rect[0], rect[2]), std::min(rect[1], rect[3]),
                                     std::max(rect[0], rect[2]), std::max(rect[1], rect[3])));
    node->setPreloadData(readWholeChunk(serialiser, BKOS_ID, "非法的preload数据", "Layer::_readObject"));
    node->setPostloadData(readWholeChunk(serialiser, OBJS_ID, "非法的postload数据", "Layer::_readObject"));
    addObject(node.release());
}

void Layer::readLayer(Ext::StreamSerialiser& serialiser)
{
    const Ext::StreamSerialiser::Chunk* chunk =
        serialiser.readChunkBegin(CHUNK_ID, CHUNK_VERSION, "Scene2DSerializer::readLayer");
    if (!chunk)
        return;
    const std::uint16_t version = chunk->version;
    serialiser.read(&mVisible);
    serialiser.read(&mFlag);
    mName = readName(serialiser);
    Vector2 factor;
    serialiser.read(&factor);
    setParallaxFactor(factor);
    if (version >= 2)
        serialiser.read(&mOffset);
    if (version >= 3)
        mMaskTexture = readName(serialiser);
    if (version >= 4)
        serialiser.read(&mUserValue);
    if (version >= 5)
    {
        AxisAlignedBox2D bounds;
        if (version >= 6)
            serialiser.read(&bounds);
        else
        {
            Vector2 minimum, maximum;
            std::uint32_t extent = 0, ignored = 0;
            serialiser.read(&minimum);
            serialiser.read(&maximum);
            serialiser.read(&extent);
            serialiser.read(&ignored);
            if (extent == AxisAlignedBox2D::EXTENT_FINITE)
                bounds.setExtents(minimum.x, minimum.y, maximum.x, maximum.y);
            else if (extent == AxisAlignedBox2D::EXTENT_INFINITE)
                bounds.setInfinite();
        }
        // Nodes already held are filed again in the new tree.
        for (Scene2DObjectNode* node : mObjects)
        {
            mQuadTree->destroySceneNode(node->getQuadTreeNode());
            node->setQuadTreeNode(nullptr);
        }
        mQuadTree->init(bounds, QUADTREE_DEPTH);
        for (Scene2DObjectNode* node : mObjects)
            node->setQuadTreeNode(mQuadTree->createSceneNode(node));

        std::uint32_t count = 0;
        serialiser.read(&count);
        serialiser.checkCount(count, MIN_OBJECT_RECORD);
        for (std::uint32_t i = 0; i < count; ++i)
            readObject(serialiser);
        mQuadTree->_updateSceneGraph();
    }
    serialiser.readChunkEnd(CHUNK_ID);
}

void Layer::writeLayer(Ext::StreamSerialiser& serialiser)
{
    serialiser.writeChunkBegin(CHUNK_ID, CHUNK_VERSION);
    serialiser.write(&mVisible);
    serialiser.write(&mFlag);
    writeName(serialiser, mName);
    serialiser.write(&mParallaxFactor);
    serialiser.write(&mOffset);
    writeName(serialiser, mMaskTexture);
    serialiser.write(&mUserValue);
    SaverVisitor saver(sceneOf(mOwner), serialiser);
    for (Scene2DObjectNode* node : mObjects)
        if (node->getObject())
            saver.visit(node->getObject());
    saver.writeObjects();
    serialiser.writeChunkEnd(CHUNK_ID);
}

void Layer::updateRange(const Vector2& centre, const Vector2& keepSize, const Vector2& loadSize, bool asynchronous,
                        IScene2DProgress*)
{
    mRangeCentre = centre;
    mKeepSize = keepSize;
    mLoadSize = loadSize;
    const Vector2 half = loadSize * 0.5f;
    const Vector2 a = centre - half, b = centre + half;
    AxisAlignedBox2D rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));

    QuadTree::NodeList found;
    mQuadTree->findNodes(rect, found);

    ObjectSet inRange;
    std::vector<Scene2DObjectNode*> newcomers;
    for (QuadTree::Node* entry : found)
    {
        Scene2DObjectNode* node = entry->object;
        if (!node || !inRange.insert(node).second)
            continue;
        if (mNodesInRange.erase(node) == 0)
            newcomers.push_back(node);
    }

    IScene2DLoaderManager* loader = asynchronous ? IScene2DLoaderManager::getSingletonPtr() : nullptr;
    static std::atomic<bool> s_loaderMissingLogged{false};
    if (asynchronous && !loader && !s_loaderMissingLogged.exchange(true))
        engineLog(ENGINE_LOG_CRITICAL, "[2D] no background loader: asynchronous layers load nothing");
    for (Scene2DObjectNode* node : mNodesInRange)
    {
        node->setActive(false);
        if (asynchronous)
        {
            if (loader)
                loader->requestUnload(node);
        }
        else
            node->unloadObject(false);
    }
    for (Scene2DObjectNode* node : newcomers)
    {
        node->setActive(true);
        if (asynchronous)
        {
            if (loader)
                loader->requestLoad(node);
        }
        else
            node->preload(false);
    }
    mNodesInRange.swap(inRange);
}

void Layer::finishLoading(IScene2DProgress*)
{
    for (Scene2DObjectNode* node : mNodesInRange)
    {
        if (!node->isActive() || !intersectsLoadRect(node->getBounds()))
            continue;
        if (node->getLoadState() != Scene2DObjectNode::STATE_RESOURCES_LOADED)
            node->loadResources(false);
        node->createObject();
    }
}
} // namespace Ogre
