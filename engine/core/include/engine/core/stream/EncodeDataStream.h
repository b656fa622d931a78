#pragma once
#include "engine/core/stream/DataStream.h"

namespace Ogre
{
// An unscrambling view of another stream: bytes read are XORed with the stream key, and
// bytes written are XORed before they reach the wrapped stream. Name, access and size
// are the wrapped stream's.
class EncodeDataStream : public Ext::DataStream
{
    OGRE_DECLARE_CLASS(EncodeDataStream)

public:
    explicit EncodeDataStream(const Ext::DataStreamPtr& wrapped);
    ~EncodeDataStream() override;

    std::size_t read(void* buffer, std::size_t count) override;
    std::size_t write(const void* buffer, std::size_t count) override;
    void skip(long count) override;
    void seek(std::size_t position) override;
    std::size_t tell() const override;
    bool eof() const override;
    // Lets the wrapped stream go.
    void close() override;

private:
    Ext::DataStreamPtr mWrapped;
};
} // namespace Ogre
