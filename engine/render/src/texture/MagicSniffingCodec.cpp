#include "engine/render/texture/MagicSniffingCodec.h"

#include "engine/core/log/EngineLog.h"

#include <OgreDataStream.h>

#include <cstring>
#include <memory>
#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
const char* const SNIFFED_TYPES[] = {"png", "jpg", "jpeg", "tga", "bmp", "gif", "tif", "tiff"};

std::vector<std::unique_ptr<MagicSniffingCodec>>& installed()
{
    static std::vector<std::unique_ptr<MagicSniffingCodec>> codecs;
    return codecs;
}

bool startsWithDDSMagic(const Ogre::DataStreamPtr& input)
{
    char magic[4] = {};
    const size_t position = input->tell();
    const size_t read = input->read(magic, sizeof(magic));
    input->seek(position);
    return read == sizeof(magic) && std::memcmp(magic, "DDS ", 4) == 0;
}
} // namespace

MagicSniffingCodec::MagicSniffingCodec(Codec* original) : mOriginal(original)
{
}

MagicSniffingCodec::~MagicSniffingCodec() = default;

void MagicSniffingCodec::installAll()
{
    for (const char* type : SNIFFED_TYPES)
    {
        Codec* original = Codec::isCodecRegistered(type) ? Codec::getCodec(type) : nullptr;
        if (!original || dynamic_cast<MagicSniffingCodec*>(original))
            continue;
        installed().emplace_back(new MagicSniffingCodec(original));
        Codec::unregisterCodec(original);
        Codec::registerCodec(installed().back().get());
    }
}

void MagicSniffingCodec::uninstallAll()
{
    for (auto& codec : installed())
    {
        // The original's library may already have taken its type out of the table.
        if (Codec::isCodecRegistered(codec->getType()) && Codec::getCodec(codec->getType()) == codec.get())
        {
            Codec::unregisterCodec(codec.get());
            Codec::registerCodec(codec->mOriginal);
        }
    }
    installed().clear();
}

String MagicSniffingCodec::getType() const
{
    return mOriginal->getType();
}

String MagicSniffingCodec::magicNumberToFileExt(const char* magicNumberPtr, size_t maxbytes) const
{
    return mOriginal->magicNumberToFileExt(magicNumberPtr, maxbytes);
}

void MagicSniffingCodec::decode(const Ogre::DataStreamPtr& input, const Any& output) const
{
    if (startsWithDDSMagic(input) && Codec::isCodecRegistered("dds"))
    {
        Codec::getCodec("dds")->decode(input, output);
        return;
    }
    mOriginal->decode(input, output);
}

Ogre::DataStreamPtr MagicSniffingCodec::encode(const Any& input) const
{
    return mOriginal->encode(input);
}

void MagicSniffingCodec::encodeToFile(const Any& input, const String& outFileName) const
{
    mOriginal->encodeToFile(input, outFileName);
}
} // namespace Ext
} // namespace Ogre
