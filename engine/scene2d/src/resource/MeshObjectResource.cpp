#include "engine/scene2d/resource/MeshObjectResource.h"

#include "engine/core/thread/MainThread.h"
#include "ResourceRelease.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resfile/ResourceFileManager.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreMeshManager.h>

namespace Ogre
{
MeshObjectResource::MeshObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                                       bool isManual, ManualResourceLoader* loader)
    : ThreeDObjectResource(creator, name, handle, isManual, loader), mMeshName("default.mesh")
{
}

MeshObjectResource::~MeshObjectResource()
{
    mMesh.reset();
}

void MeshObjectResource::saveContent(Ext::StreamSerialiser& serialiser)
{
    ObjectResource::saveContent(serialiser);
    serialiser.writeName(mMeshName);
    serialiser.writeName(mDefaultAnimation);
    serialiser.write(&mAnchor);
}

void MeshObjectResource::loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion)
{
    ObjectResource::loadContent(serialiser, orbfVersion);
    serialiser.readName(mMeshName);
    serialiser.readName(mDefaultAnimation);
    readAnchor(serialiser, orbfVersion);
}

bool MeshObjectResource::copyValues(ObjectResource& other) const
{
    if (!ThreeDObjectResource::copyValues(other))
        return false;
    auto& mesh = static_cast<MeshObjectResource&>(other);
    mesh.mMeshName = mMeshName;
    mesh.mDefaultAnimation = mDefaultAnimation;
    return true;
}

const ClassInfo* MeshObjectResource::getInstanceClass() const
{
    return ClassInfo::findByName(TOgreName("MeshObjectInstance"));
}

void MeshObjectResource::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    ThreeDObjectResource::visitReferences(visitor, parent, depth);
    if (visitor && mMesh)
        visitor->visitFile(this, TOgreName(mMesh->getName()), depth + 1);
}

void MeshObjectResource::collectReferencedFiles(NameSet& names)
{
    if (mMeshName.isNone())
        return;
    names.insert(mMeshName);
    if (ResourceFileManager* files = ResourceFileManager::getSingletonPtr())
        for (const TOgreName& file : files->getResourceFiles(TOgreName("Mesh"), mMeshName))
            names.insert(file);
}

void MeshObjectResource::loadImpl()
{
    Ext::MainThread::require("loading a mesh of a 2D scene object");
    if (mMeshName.isNone())
        return;
    if (!mMesh)
        mMesh = MeshManager::getSingleton().load(mMeshName.toString(), Ext::ResourceManagerHelper::getGroup());
    mMesh->load();
}

void MeshObjectResource::unloadImpl()
{
    Ext::MainThread::require("unloading a mesh of a 2D scene object");
    if (!mMesh)
        return;
    const std::string name = mMesh->getName();
    mMesh.reset();
    releaseUnreferencedResource(MeshManager::getSingletonPtr(), name);
}

size_t MeshObjectResource::calculateSize() const
{
    return mMesh ? mMesh->getSize() : 0;
}

void MeshObjectResource::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("MeshObjectResource")))
        return;
    using B = NodePropertySetBuilder;
    using M = MeshObjectResource;
    auto* set = new PropertySet(TOgreName("MeshObjectResource"), TOgreName("ThreeDObjectResource"));
    set->addProperty(new NameProperty(B::offsetOf(&M::mMeshName), sizeof(TOgreName), 0, TOgreName("MeshName"),
                                      "模型名称", TOgreName()));
    set->addProperty(new NameProperty(B::offsetOf(&M::mDefaultAnimation), sizeof(TOgreName), 0,
                                      TOgreName("DefaultAnimation"), "默认播放的动画", TOgreName()));
    set->addProperty(new Vector2Property(B::offsetOf(&M::mAnchor), sizeof(Vector2), 0, TOgreName("Anchor"), "锚点",
                                         TOgreName()));
    system->registerPropertySet(set);
}
} // namespace Ogre
