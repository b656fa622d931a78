#include "engine/core/node/NodeTimer.h"

#include "engine/core/baseroot/BaseRoot.h"

#include <OgreTimer.h>

#include <utility>

namespace Ogre
{
namespace
{
std::function<std::uint32_t()>& replacement()
{
    static std::function<std::uint32_t()> source;
    return source;
}
} // namespace

std::uint32_t NodeTimer::getMilliseconds()
{
    if (replacement())
        return replacement()();
    BaseRoot* root = BaseRoot::getSingletonPtr();
    Timer* timer = root ? root->getTimer() : nullptr;
    return timer ? static_cast<std::uint32_t>(timer->getMilliseconds()) : 0;
}

void NodeTimer::setSource(std::function<std::uint32_t()> source)
{
    replacement() = std::move(source);
}
} // namespace Ogre
