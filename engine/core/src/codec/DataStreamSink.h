#pragma once
#include "engine/core/stream/DataStream.h"

#include <snappy-sinksource.h>

namespace Ogre
{
// A snappy sink that appends to a data stream through its write.
class DataStreamSink : public snappy::Sink
{
public:
    explicit DataStreamSink(const Ext::DataStreamPtr& destination) : mDestination(destination) {}

    void Append(const char* bytes, size_t count) override;
    // True once the destination took fewer bytes than offered.
    bool failed() const { return mFailed; }

private:
    Ext::DataStreamPtr mDestination;
    bool mFailed = false;
};
} // namespace Ogre
