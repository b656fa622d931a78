#pragma once
// Skeleton files. Export writes the header and one object-graph chunk (0x6000); import
// reads OGRE's classic chunks and that chunk. Loading through OGRE's skeleton manager
// reaches the import through the resource-loading listener, which hands OGRE the
// classic chunks of what was read.
//
// Payload of chunk 0x6000 (engine chunks, little-endian): a "SKLB" chunk with the bone
// count (u16); per bone its name, handle (u16), parent handle (u16, 0xFFFF for a root),
// initial position (3 floats), orientation (w x y z) and scale (3 floats); the keys (u32)
// of the skeleton's animations behind a u16 count; a u16 count of linked skeletons, each
// a name and a scale. Then the graph's "BKOS" and "OBJS" chunks: each animation is an
// engine Animation whose node tracks carry the handles of their bones.
#include <OgreDataStream.h>
#include <OgreSkeletonSerializer.h>

#include <cstdint>

namespace Ogre
{
class Skeleton;

namespace Ext
{
class SkeletonSerializer : public Ogre::SkeletonSerializer
{
public:
    static constexpr std::uint16_t OBJECT_CHUNK = 0x6000;

    void exportSkeleton(const Ogre::Skeleton* skeleton, const String& fileName);
    void exportSkeleton(const Ogre::Skeleton* skeleton, Ogre::DataStreamPtr stream);
    // The skeleton should be empty. A damaged file raises an OGRE exception; bones with
    // gaps in their handles, parent loops, and tracks of bones that do not exist (dropped
    // with a line) never reach the skeleton.
    void importSkeleton(Ogre::DataStreamPtr& stream, Ogre::Skeleton* skeleton);

    // The listener's conversion: the stream is replaced by the classic chunks of what the
    // import read, or by an empty stream (OGRE then refuses it) when the import fails.
    static void convertToClassic(const String& name, Ogre::DataStreamPtr& stream);
    // Installs and removes that conversion for "Skeleton" resources.
    static void registerLoadingConversion();
    static void unregisterLoadingConversion();

protected:
    void writeObjectChunk(const Ogre::Skeleton* skeleton);
    void readObjectChunk(const void* payload, std::size_t size, Ogre::Skeleton* skeleton);
};
} // namespace Ext
} // namespace Ogre
