#pragma once
#include "engine/scene2d/resource/ThreeDObjectResource.h"

#include <OgreMesh.h>

namespace Ogre
{
// A mesh shown in the 2D scene.
class MeshObjectResource : public ThreeDObjectResource
{
    OGRE_DECLARE_CLASS(MeshObjectResource)

public:
    MeshObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                       bool isManual = false, ManualResourceLoader* loader = nullptr);
    ~MeshObjectResource() override;

    void saveContent(Ext::StreamSerialiser& serialiser) override;
    void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) override;
    bool copyValues(ObjectResource& other) const override;
    const ClassInfo* getInstanceClass() const override;
    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;
    void collectReferencedFiles(NameSet& names) override;

    const MeshPtr& getMesh() const { return mMesh; }
    const TOgreName& getMeshName() const { return mMeshName; }
    void setMeshName(const TOgreName& name) { mMeshName = name; }
    const TOgreName& getDefaultAnimation() const { return mDefaultAnimation; }
    void setDefaultAnimation(const TOgreName& name) { mDefaultAnimation = name; }

    static void definePropertySet();

protected:
    void loadImpl() override;
    void unloadImpl() override;
    size_t calculateSize() const override;

private:
    MeshPtr mMesh;
    TOgreName mMeshName;
    TOgreName mDefaultAnimation;
};
} // namespace Ogre
