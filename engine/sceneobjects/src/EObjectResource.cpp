#include "engine/sceneobjects/EObjectResource.h"

#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"
#include "engine/sceneobjects/EObject.h"

#include <vector>

namespace Ogre
{
namespace
{
// The tree with descendants before their parents, the root last.
void collectPostOrder(EObject* object, std::vector<EObject*>& out)
{
    for (auto& group : object->getChildren())
        for (auto& entry : group.second)
            for (EObject* child : entry.second)
                collectPostOrder(child, out);
    out.push_back(object);
}
} // namespace

EObjectResource::EObjectResource(const TOgreName& name) : EObjectResource(nullptr, name, 0) {}

EObjectResource::EObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle)
    : Ext::Resource(creator, name, handle)
{
}

EObjectResource::~EObjectResource()
{
    destroyTree(mRoot);
    mRoot = nullptr;
}

void EObjectResource::destroyTree(EObject* root)
{
    if (!root)
        return;
    std::vector<EObject*> objects;
    collectPostOrder(root, objects);
    for (EObject* object : objects)
        if (EObject* parent = object->getParent())
            parent->removeChild(object);
    for (EObject* object : objects)
        if (!OgreObject::destroyObject(object))
            delete object;
}

void EObjectResource::setRoot(EObject* root)
{
    mRoot = root;
    if (mRoot)
        mRoot->setFlagInTree(EObject::Template, true);
}

bool EObjectResource::load(Stream& stream, Linker* linker)
{
    OgreObject::load(stream, linker);
    std::uint32_t reference = 0;
    stream.getSerialiser().read(&reference);
    linker->addReference(reference);
    return true;
}

bool EObjectResource::save(Stream& stream)
{
    OgreObject::save(stream);
    const std::uint32_t reference = stream.getObjectKey(mRoot);
    stream.getSerialiser().write(&reference);
    return true;
}

bool EObjectResource::postLoad(Stream& stream, Linker* linker)
{
    const auto& references = linker->getReferences();
    if (!references.empty())
        mRoot = EObject::castFrom(stream.getObject(references.front()));
    return true;
}

bool EObjectResource::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    if (mRoot)
        mRoot->addToStream(stream, 0);
    return true;
}
} // namespace Ogre
