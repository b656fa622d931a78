#include "engine/core/slot/FreeFunctionSlot.h"

namespace Ogre
{
bool FreeFunctionSlot::operator()(DownloadMessage& message)
{
    return mHandler(message);
}
} // namespace Ogre
