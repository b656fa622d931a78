#include "engine/core/stream/Linker.h"

namespace Ogre
{
std::uint32_t Linker::nextReference()
{
    if (mRestart)
    {
        mRestart = false;
        mCursor = 0;
    }
    else if (mCursor < mReferences.size())
        ++mCursor;
    return mCursor < mReferences.size() ? mReferences[mCursor] : 0;
}
} // namespace Ogre
