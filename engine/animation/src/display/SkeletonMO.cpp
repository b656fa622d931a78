#include "engine/animation/display/SkeletonMO.h"

#include "engine/animation/skeleton/SkeletonInstance.h"
#include "engine/core/log/EngineLog.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreBone.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreHardwareBufferManager.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSubMesh.h>

namespace Ogre
{
const String SkeletonMO::TYPE_NAME = "SkeletonMO";

namespace
{
const char* const ANKLE_MESH = "BoneAnkle";
const char* const BONE_MESH = "Bone";
const char* const AXIS_MESH = "axes.mesh";

// The joint sphere outlives any one display; its loader must as well.
struct AnkleLoader : ManualResourceLoader
{
    void loadResource(Resource* resource) override;
};
AnkleLoader& ankleLoader()
{
    static AnkleLoader loader;
    return loader;
}

void buildSphere(Mesh* mesh, float radius, int rings, int segments)
{
    SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = new VertexData();
    VertexData* data = sub->vertexData;
    VertexDeclaration* declaration = data->vertexDeclaration;
    size_t offset = declaration->addElement(0, 0, VET_FLOAT3, VES_POSITION).getSize();
    declaration->addElement(0, offset, VET_FLOAT3, VES_NORMAL);
    data->vertexCount = static_cast<size_t>((rings + 1) * (segments + 1));
    HardwareVertexBufferSharedPtr vertices = HardwareBufferManager::getSingleton().createVertexBuffer(
        declaration->getVertexSize(0), data->vertexCount, HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    data->vertexBufferBinding->setBinding(0, vertices);
    const size_t indexCount = static_cast<size_t>(6 * rings * segments);
    sub->indexData->indexCount = indexCount;
    sub->indexData->indexBuffer = HardwareBufferManager::getSingleton().createIndexBuffer(
        HardwareIndexBuffer::IT_16BIT, indexCount, HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);

    std::vector<float> points;
    std::vector<uint16> indices;
    const float ringAngle = Math::PI / rings;
    const float segmentAngle = 2 * Math::PI / segments;
    uint16 vertex = 0;
    for (int ring = 0; ring <= rings; ++ring)
    {
        const float r0 = radius * std::sin(ring * ringAngle);
        const float y0 = radius * std::cos(ring * ringAngle);
        for (int segment = 0; segment <= segments; ++segment, ++vertex)
        {
            const Vector3 p(r0 * std::sin(segment * segmentAngle), y0, r0 * std::cos(segment * segmentAngle));
            const Vector3 n = p.normalisedCopy();
            points.insert(points.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
            if (ring != rings && segment != segments)
            {
                const uint16 below = static_cast<uint16>(vertex + segments + 1);
                const uint16 next = static_cast<uint16>(vertex + 1);
                indices.insert(indices.end(), {vertex, below, static_cast<uint16>(below + 1), vertex,
                                               static_cast<uint16>(below + 1), next});
            }
        }
    }
    vertices->writeData(0, points.size() * sizeof(float), points.data(), true);
    sub->indexData->indexBuffer->writeData(0, indices.size() * sizeof(uint16), indices.data(), true);
    mesh->_setBounds(AxisAlignedBox(Vector3(-radius, -radius, -radius), Vector3(radius, radius, radius)), false);
    mesh->_setBoundingSphereRadius(radius);
}

void AnkleLoader::loadResource(Resource* resource)
{
    buildSphere(static_cast<Mesh*>(resource), 0.5f, 5, 5);
}

// The scale of a part that keeps its size on screen.
Real cameraDistance(const Camera* camera, const SceneNode* node)
{
    if (camera->getProjectionType() == PT_PERSPECTIVE)
        return camera->getDerivedPosition().distance(node->_getDerivedPosition());
    return camera->getOrthoWindowHeight();
}

// The part's name beside the display's own.
String partName(const String& owner, const char* kind, const String& bone)
{
    return owner + kind + bone;
}
} // namespace

SkeletonMO::SkeletonMO(const String& name) : MovableObject(name) {}

SkeletonMO::~SkeletonMO()
{
    destroyParts();
    Ext::AdapterTable::drop(static_cast<MovableObject*>(this));
}

void SkeletonMO::loadResource(Resource* resource)
{
    ankleLoader().loadResource(resource);
}

MeshPtr SkeletonMO::ankleMesh()
{
    MeshManager& meshes = MeshManager::getSingleton();
    MeshPtr mesh = meshes.getByName(ANKLE_MESH, ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    if (!mesh)
        mesh = meshes.createManual(ANKLE_MESH, ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, &ankleLoader());
    mesh->load();
    return mesh;
}

MeshPtr SkeletonMO::boneMesh(const MaterialPtr& material)
{
    MeshPtr mesh = MeshManager::getSingleton().getByName(BONE_MESH, ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    if (mesh)
        return mesh;
    ManualObject pyramid("Triangle");
    pyramid.begin(material ? material->getName() : String("BaseWhite"), RenderOperation::OT_TRIANGLE_LIST,
                  material ? material->getGroup() : ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    const Vector3 base[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    const Vector3 apex(0, 0, 1);
    auto triangle = [&pyramid](const Vector3& a, const Vector3& b, const Vector3& c) {
        pyramid.position(a);
        pyramid.position(b);
        pyramid.position(c);
    };
    triangle(base[0], base[2], base[1]);
    triangle(base[0], base[3], base[2]);
    for (int side = 0; side < 4; ++side)
        triangle(base[side], base[(side + 1) % 4], apex);
    pyramid.end();
    return pyramid.convertToMesh(BONE_MESH);
}

void SkeletonMO::destroyParts()
{
    SceneManager* manager = mManager;
    for (BoneEntity& record : mBoneEntities)
    {
        for (ChildLink& link : record.children)
        {
            if (manager)
            {
                manager->destroyEntity(link.entity);
                manager->destroySceneNode(link.node);
            }
        }
        if (manager)
        {
            manager->destroyEntity(record.axis);
            manager->destroyEntity(record.ankle);
            manager->destroySceneNode(record.axisNode);
            manager->destroySceneNode(record.ankleNode);
        }
    }
    mBoneEntities.clear();
}

void SkeletonMO::setSkeleton(Ext::SkeletonInstance* instance)
{
    destroyParts();
    mBox.setNull();
    mSkeleton = instance;
    if (mSkeleton && mSkeleton->getSkeleton())
        buildParts();
}

void SkeletonMO::buildParts()
{
    if (!mManager)
    {
        engineLog(ENGINE_LOG_ERROR, "SkeletonMO[" + mName + "]: no scene manager to build its parts in");
        return;
    }
    MaterialManager& materials = MaterialManager::getSingleton();
    mAnkleMaterial = materials.getByName("Core/BoneAnkle", ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    mChildMaterial = materials.getByName("Core/BoneChild", ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    MeshPtr ankle;
    MeshPtr bone;
    MeshPtr axes;
    try
    {
        ankle = ankleMesh();
        bone = boneMesh(mChildMaterial);
        axes = MeshManager::getSingleton().load(AXIS_MESH, ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    }
    catch (const Exception& error)
    {
        engineLog(ENGINE_LOG_ERROR, "SkeletonMO[" + mName + "]: " + error.getDescription());
        return;
    }
    const Skeleton* skeleton = mSkeleton->getSkeleton();
    bool first = true;
    for (unsigned short i = 0; i < skeleton->getNumBones(); ++i)
    {
        const Bone* bone_ = skeleton->getBone(i);
        BoneEntity record;
        record.bone = bone_;
        record.ankle = mManager->createEntity(partName(mName, "_Ankle_", bone_->getName()), ankle);
        if (mAnkleMaterial)
            record.ankle->setMaterial(mAnkleMaterial);
        record.ankleNode = mManager->createSceneNode();
        record.ankleNode->attachObject(record.ankle);
        record.axis = mManager->createEntity(partName(mName, "_Axis_", bone_->getName()), axes);
        record.axisNode = record.ankleNode->createChildSceneNode();
        record.axisNode->attachObject(record.axis);
        const Vector3 position = bone_->_getDerivedPosition();
        if (first)
            mBox.setExtents(position, position);
        else
            mBox.merge(position);
        first = false;
        for (unsigned short j = 0; j < skeleton->getNumBones(); ++j)
        {
            const Bone* child = skeleton->getBone(j);
            if (child->getParent() != bone_)
                continue;
            ChildLink link;
            link.child = child;
            link.entity =
                mManager->createEntity(mName + "_Bone_" + bone_->getName() + "_Child_" + child->getName(), bone);
            link.node = mManager->createSceneNode();
            link.node->attachObject(link.entity);
            record.children.push_back(link);
        }
        mBoneEntities.push_back(record);
    }
}

void SkeletonMO::_notifyCurrentCamera(Camera* camera)
{
    MovableObject::_notifyCurrentCamera(camera);
    const Affine3 transform = mParentNode ? mParentNode->_getFullTransform() : Affine3::IDENTITY;
    const Quaternion parentOrientation = mParentNode ? mParentNode->_getDerivedOrientation() : Quaternion::IDENTITY;
    for (BoneEntity& record : mBoneEntities)
    {
        const Vector3 jointPosition = transform * record.bone->_getDerivedPosition();
        record.ankleNode->setPosition(jointPosition);
        if (mDisplayAnkle)
        {
            record.ankleNode->setScale(Vector3(0.1f));
            if (mFixSize)
                record.ankleNode->scale(Vector3(0.1f * cameraDistance(camera, record.ankleNode)));
            record.ankleNode->_update(true, false);
        }
        if (mDisplayAxis)
        {
            record.axisNode->setInheritOrientation(false);
            record.axisNode->setInheritScale(false);
            record.axisNode->setOrientation(parentOrientation * record.bone->_getDerivedOrientation());
            record.axisNode->setScale(Vector3(0.01f));
            if (mFixSize)
                record.axisNode->scale(Vector3(0.1f * cameraDistance(camera, record.axisNode)));
            record.axisNode->_update(true, false);
        }
        if (mDisplayChild)
        {
            for (ChildLink& link : record.children)
            {
                Vector3 direction = transform * link.child->_getDerivedPosition() - jointPosition;
                const Real length = direction.length();
                if (length > 1e-8f)
                    direction /= length;
                link.node->setPosition(jointPosition);
                link.node->setOrientation(Vector3::UNIT_Z.getRotationTo(direction));
                link.node->setScale(0.05f, 0.05f, length);
                if (mFixSize)
                {
                    const Real scale = 0.1f * cameraDistance(camera, link.node);
                    link.node->scale(scale, scale, 1.0f);
                }
                link.node->_update(true, false);
            }
        }
        record.ankle->_notifyCurrentCamera(camera);
        record.axis->_notifyCurrentCamera(camera);
        for (ChildLink& link : record.children)
            link.entity->_notifyCurrentCamera(camera);
    }
}

Real SkeletonMO::getBoundingRadius() const
{
    return Math::boundingRadiusFromAABB(mBox);
}

void SkeletonMO::_updateRenderQueue(RenderQueue* queue)
{
    // The part and whatever else was hung on its node.
    auto queueNode = [queue](Entity* entity, SceneNode* node) {
        entity->_updateRenderQueue(queue);
        for (MovableObject* object : node->getAttachedObjects())
            if (object != entity && object->isVisible())
                object->_updateRenderQueue(queue);
    };
    for (BoneEntity& record : mBoneEntities)
    {
        if (mDisplayAnkle)
            queueNode(record.ankle, record.ankleNode);
        if (mDisplayAxis)
            queueNode(record.axis, record.axisNode);
        if (mDisplayChild)
            for (ChildLink& link : record.children)
                queueNode(link.entity, link.node);
    }
}

void SkeletonMO::visitRenderables(Renderable::Visitor* visitor, bool debugRenderables)
{
    for (BoneEntity& record : mBoneEntities)
    {
        record.ankle->visitRenderables(visitor, debugRenderables);
        record.axis->visitRenderables(visitor, debugRenderables);
        for (ChildLink& link : record.children)
            link.entity->visitRenderables(visitor, debugRenderables);
    }
}

MovableObject* SkeletonMOFactory::createInstanceImpl(const String& name, const NameValuePairList*)
{
    return new SkeletonMO(name);
}
} // namespace Ogre
