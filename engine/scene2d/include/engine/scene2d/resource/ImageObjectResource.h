#pragma once
#include "engine/scene2d/resource/ObjectResource.h"

#include <OgreBlendMode.h>
#include <OgreColourValue.h>
#include <OgreTexture.h>
#include <OgreVector.h>

#include <vector>

namespace Ogre
{
// A slice of an image for depth sorting: its left edge and width as fractions of the
// image width, and the height of its sorting line as a fraction of the image height.
struct Segment
{
    Real start = 0;
    Real length = 1;
    Real zLayer = 0;
};

// An object resource drawn as a 2D image.
class ImageObjectResource : public ObjectResource
{
    OGRE_DECLARE_CLASS(ImageObjectResource)

public:
    using SegmentList = std::vector<Segment>;

    ImageObjectResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                        bool isManual = false, ManualResourceLoader* loader = nullptr);

    void saveContent(Ext::StreamSerialiser& serialiser) override;
    void loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion = NEWEST_LAYOUT) override;
    bool copyValues(ObjectResource& other) const override;

    virtual TexturePtr getTexture() = 0;
    virtual TOgreName getTextureName() = 0;
    // Pixels.
    virtual Vector2 getImageSize() = 0;

    std::size_t getSegmentCount() const { return mSegments.size(); }
    // New segments are (0, 1, 0).
    void setSegmentCount(std::size_t count) { mSegments.resize(count); }
    void insertSegmentBefore(std::size_t index);
    void insertSegmentAfter(std::size_t index);
    void removeSegment(std::size_t index);
    // Null when the index is out of range.
    const Segment* getSegment(std::size_t index) const;
    const SegmentList& getSegments() const { return mSegments; }

    const Vector2& getAnchor() const { return mAnchor; }
    void setAnchor(const Vector2& anchor) { mAnchor = anchor; }
    std::int32_t getSceneBlendType() const { return mSceneBlendType; }
    void setSceneBlendType(std::int32_t type) { mSceneBlendType = type; }
    bool getUseCustomBlendType() const { return mUseCustomBlendType; }
    std::int32_t getSourceBlendFactor() const { return mSourceBlendFactor; }
    std::int32_t getDestBlendFactor() const { return mDestBlendFactor; }
    void setCustomBlending(bool use, std::int32_t source, std::int32_t dest, bool depthWrite);
    bool getDepthBufferWrite() const { return mDepthBufferWrite; }
    const ColourValue& getColour() const { return mColour; }
    void setColour(const ColourValue& colour) { mColour = colour; }

    static void definePropertySet();

protected:
    Vector2 mAnchor{0, 0};
    std::int32_t mSceneBlendType = SBT_REPLACE;
    bool mUseCustomBlendType = false;
    std::int32_t mSourceBlendFactor = SBF_ONE;
    std::int32_t mDestBlendFactor = SBF_ZERO;
    bool mDepthBufferWrite = true;
    ColourValue mColour{1, 1, 1, 1};
    SegmentList mSegments{Segment()};
};
} // namespace Ogre
