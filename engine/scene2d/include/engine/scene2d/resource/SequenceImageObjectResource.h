#pragma once
#include "engine/scene2d/resource/AniTextureRecord.h"
#include "engine/scene2d/resource/ImageObjectResource.h"

#include <vector>

namespace Ogre
{
// An animated image: texture frames shown in turn over the sequence length.
class SequenceImageObjectResource : public ImageObjectResource
{
    OGRE_DECLARE_CLASS(SequenceImageObjectResource)

public:
    using FrameList = std::vector<AniTextureRecord*>;

    SequenceImageObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                                bool isManual = false, ManualResourceLoader* loader = nullptr);
    ~SequenceImageObjectResource() override;

    void saveContent(Ext::StreamSerialiser& serialiser) override;
    void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) override;
    bool copyValues(ObjectResource& other) const override;
    const ClassInfo* getInstanceClass() const override;
    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;
    void collectReferencedFiles(NameSet& names) override;

    TexturePtr getTexture() override;
    TOgreName getTextureName() override;
    Vector2 getImageSize() override { return mSize; }

    const FrameList& getFrames() const { return mFrames; }
    // Takes the frame over.
    void addFrame(AniTextureRecord* frame) { mFrames.push_back(frame); }
    const std::vector<TexturePtr>& getFrameTextures() const { return mFrameTextures; }
    Real getSequenceLength() const { return mSequenceLength; }
    void setSequenceLength(Real length) { mSequenceLength = length; }
    void setSize(const Vector2& size) { mSize = size; }

    static void definePropertySet();

protected:
    void loadImpl() override;
    void unloadImpl() override;
    size_t calculateSize() const override;

private:
    void clearFrames();

    FrameList mFrames;
    std::vector<TexturePtr> mFrameTextures;
    Real mSequenceLength = 1.0f;
    Vector2 mSize{32, 32};
};
} // namespace Ogre
