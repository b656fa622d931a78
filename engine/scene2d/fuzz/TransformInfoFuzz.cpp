// The transform info reader against arbitrary bytes: it must leave the matrix alone or
// replace it, never throw.
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/scene2d/resource/TransformInfo.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ogre::Ext::DataStreamPtr stream(new Ogre::Ext::MemoryDataStream(
        Ogre::TOgreName("fuzz.xml"), const_cast<std::uint8_t*>(data), size, false, true));
    Ogre::Matrix3 matrix = Ogre::Matrix3::IDENTITY;
    Ogre::readTransformInfo(stream, matrix);
    return 0;
}
