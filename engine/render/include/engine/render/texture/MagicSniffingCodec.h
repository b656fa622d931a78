#pragma once
#include <OgreCodec.h>

namespace Ogre
{
namespace Ext
{
// Stands in OGRE's codec table for the codec of one file type: data that starts with
// the DDS magic goes to the DDS codec, everything else to the codec it replaced. OGRE
// picks a texture's codec by the name's extension, so a stand-in DDS file read for a
// missing ".png" decodes this way.
class MagicSniffingCodec : public Codec
{
public:
    // original stays owned by whoever registered it.
    explicit MagicSniffingCodec(Codec* original);
    ~MagicSniffingCodec() override;

    // Puts a sniffing codec in place of each registered codec of these types; reverse
    // with uninstallAll before the originals go.
    static void installAll();
    static void uninstallAll();

    Codec* getOriginal() const { return mOriginal; }

    String getType() const override;
    String magicNumberToFileExt(const char* magicNumberPtr, size_t maxbytes) const override;
    void decode(const Ogre::DataStreamPtr& input, const Any& output) const override;
    Ogre::DataStreamPtr encode(const Any& input) const override;
    void encodeToFile(const Any& input, const String& outFileName) const override;

private:
    Codec* mOriginal;
};
} // namespace Ext
} // namespace Ogre
