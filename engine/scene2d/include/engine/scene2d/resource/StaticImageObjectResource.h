#pragma once
#include "engine/scene2d/resource/ImageObjectResource.h"

namespace Ogre
{
// An image from one texture.
class StaticImageObjectResource : public ImageObjectResource
{
    OGRE_DECLARE_CLASS(StaticImageObjectResource)

public:
    StaticImageObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                              bool isManual = false, ManualResourceLoader* loader = nullptr);
    ~StaticImageObjectResource() override;

    void saveContent(Ext::StreamSerialiser& serialiser) override;
    void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) override;
    bool copyValues(ObjectResource& other) const override;
    const ClassInfo* getInstanceClass() const override;
    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;
    void collectReferencedFiles(NameSet& names) override;

    TexturePtr getTexture() override { return mTexture; }
    TOgreName getTextureName() override { return mTextureName; }
    // The texture's size; (0, 0) before the texture is held.
    Vector2 getImageSize() override;

    void setTextureName(const TOgreName& name) { mTextureName = name; }

    static void definePropertySet();

protected:
    void loadImpl() override;
    void unloadImpl() override;
    size_t calculateSize() const override;

private:
    TexturePtr mTexture;
    TOgreName mTextureName;
};
} // namespace Ogre
