#pragma once
#include "engine/render/resource/Resource.h"
#include "engine/scene2d/scene/Scene2DHeader.h"
#include "engine/scene2d/scene/Scene2DParameters.h"

#include <map>

namespace Ogre
{
namespace Ext
{
class StreamSerialiser;
}

// A 2D scene file (".s2d"): the header, the lighting and the names of the scene's further
// files; formats 1 to 3 also list one tile file per map tile.
class Scene2DResource : public Ext::Resource
{
    OGRE_DECLARE_CLASS(Scene2DResource)

public:
    static const std::uint32_t CHUNK_ID; // "S2DF"
    static const std::uint16_t CHUNK_VERSION = 4;

    using TileMap = std::map<std::uint32_t, TOgreName>;

    Scene2DResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                    bool isManual = false, ManualResourceLoader* loader = nullptr);

    // Reads the chunk "S2DF" of any version up to 4; another chunk next leaves every value
    // as it was, and so does a damaged chunk (which throws).
    void read(Ext::StreamSerialiser& serialiser);
    // Writes the chunk "S2DF" version 4 (no tile map).
    void write(Ext::StreamSerialiser& serialiser);

    const Scene2DHeader& getHeader() const { return mHeader; }
    void setHeader(const Scene2DHeader& header) { mHeader = header; }
    Scene2DParameters& getParameters() { return mParameters; }
    const TileMap& getTileMap() const { return mTileMap; }
    TileMap& getTileMap() { return mTileMap; }
    const TOgreName& getStaticBlockFileName() const { return mStaticBlockFileName; }
    const TOgreName& getLayerManagerFileName() const { return mLayerManagerFileName; }
    const TOgreName& getCameraAreaFileName() const { return mCameraAreaFileName; }
    void setStaticBlockFileName(const TOgreName& name) { mStaticBlockFileName = name; }
    void setLayerManagerFileName(const TOgreName& name) { mLayerManagerFileName = name; }
    void setCameraAreaFileName(const TOgreName& name) { mCameraAreaFileName = name; }

    void collectReferencedFiles(NameSet& names) override;
    // Loads a scene of this file to report the files it refers to: the static-block,
    // layer-manager and camera-area files (base names, also when empty), the companion
    // ".sm" file, then what the layers refer to.
    void visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth) override;

protected:
    void loadImpl() override;
    void unloadImpl() override;
    size_t calculateSize() const override { return 0; }

private:
    Scene2DHeader mHeader;
    Scene2DParameters mParameters;
    TileMap mTileMap;
    TOgreName mStaticBlockFileName;
    TOgreName mLayerManagerFileName;
    TOgreName mCameraAreaFileName;
};
} // namespace Ogre
