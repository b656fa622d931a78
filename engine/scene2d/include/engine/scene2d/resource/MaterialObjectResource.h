#pragma once
#include "engine/scene2d/resource/ImageObjectResource.h"

#include <OgreMaterial.h>

namespace Ogre
{
// An image drawn with a material.
class MaterialObjectResource : public ImageObjectResource
{
    OGRE_DECLARE_CLASS(MaterialObjectResource)

public:
    MaterialObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                           bool isManual = false, ManualResourceLoader* loader = nullptr);
    ~MaterialObjectResource() override;

    void saveContent(Ext::StreamSerialiser& serialiser) override;
    void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) override;
    bool copyValues(ObjectResource& other) const override;
    const ClassInfo* getInstanceClass() const override;
    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;
    void collectReferencedFiles(NameSet& names) override;

    // Loads the material, then the frame-0 texture of its best technique's first unit
    // that has frames; empty when none.
    TexturePtr getTexture() override;
    TOgreName getTextureName() override;
    Vector2 getImageSize() override { return mSize; }

    const TOgreName& getMaterialName() const { return mMaterialName; }
    void setMaterialName(const TOgreName& name) { mMaterialName = name; }
    void setSize(const Vector2& size) { mSize = size; }

    static void definePropertySet();

protected:
    void loadImpl() override;
    void unloadImpl() override;
    size_t calculateSize() const override;

private:
    // The first texture unit with a frame in the passes of the best technique.
    TextureUnitState* findFirstFramedUnit();

    MaterialPtr mMaterial;
    TOgreName mMaterialName;
    Vector2 mSize{256, 256};
};
} // namespace Ogre
