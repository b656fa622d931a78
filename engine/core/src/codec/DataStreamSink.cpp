#include "codec/DataStreamSink.h"

namespace Ogre
{
void DataStreamSink::Append(const char* bytes, size_t count)
{
    if (mFailed || count == 0)
        return;
    if (mDestination->write(bytes, count) != count)
        mFailed = true;
}
} // namespace Ogre
