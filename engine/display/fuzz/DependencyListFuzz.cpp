// The 2D scene's dependency list (".sdt") against arbitrary bytes: a damaged list gives a
// log line and what was read before the damage, never more names than it has bytes for.
#include "engine/display/operator/Scene2DOperator.h"

#include <OgreDataStream.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<std::uint8_t*>(data), size, false, true));
    const std::vector<std::string> names = Ogre::Scene2DOperator::readDependencyList(stream);
    if (names.size() > size / sizeof(std::uint32_t))
        std::abort();
    return 0;
}
