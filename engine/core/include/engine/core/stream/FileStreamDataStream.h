#pragma once
#include "engine/core/stream/DataStream.h"

#include <fstream>
#include <memory>

namespace Ogre
{
namespace Ext
{
// A stream over a C++ file stream: read-only over an ifstream, read-write over an
// fstream. The operations are OGRE's own (the stream is run by an OGRE
// FileStreamDataStream inside). With free-on-close the file stream, made with new, is
// deleted when the stream closes.
class FileStreamDataStream : public DataStream
{
    OGRE_DECLARE_CLASS(FileStreamDataStream)

public:
    explicit FileStreamDataStream(std::ifstream* stream, bool freeOnClose = true);
    FileStreamDataStream(const TOgreName& name, std::ifstream* stream, bool freeOnClose = true);
    explicit FileStreamDataStream(std::fstream* stream, bool freeOnClose = true);
    FileStreamDataStream(const TOgreName& name, std::fstream* stream, bool freeOnClose = true);
    ~FileStreamDataStream() override;

    std::size_t read(void* buffer, std::size_t count) override;
    std::size_t write(const void* buffer, std::size_t count) override;
    std::size_t readLine(char* buffer, std::size_t maxCount, const Ogre::String& delimiter = "\n") override;
    std::size_t skipLine(const Ogre::String& delimiter = "\n") override;
    void skip(long count) override;
    void seek(std::size_t position) override;
    std::size_t tell() const override;
    bool eof() const override;
    void close() override;

private:
    std::unique_ptr<Ogre::FileStreamDataStream> mInner;
    std::istream* mOwned = nullptr;
};
} // namespace Ext
} // namespace Ogre
