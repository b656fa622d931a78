// A window's property-animation file against arbitrary bytes, as given and with the
// chunk checksums made valid. What loads must save and load back with the same names.
#include "../../../engine/core/fuzz/ChunkChecksums.h"
#include "engine/animation/track/SimpleAnimationTrackFactory.h"
#include "engine/core/object/ChunkId.h"
#include "engine/core/stream/DynamicMemoryDataStream.h"
#include "gui/widgets/WindowAnimationSet.h"

#include <CEGUI/Exceptions.h>
#include <CEGUI/Logger.h>
#include <OgreDataStream.h>
#include <OgreException.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Refused inputs are the normal case here: their exceptions are not worth printing.
class QuietLogger : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};

struct Setup
{
    QuietLogger logger;
    Setup() { Ogre::AnimationTracks::registerFactories(); }
    ~Setup() { Ogre::AnimationTracks::unregisterFactories(); }
};

std::vector<CEGUI::String> names(const CEGUI::WindowAnimationSet& set)
{
    std::vector<CEGUI::String> out;
    for (const auto& entry : set.getAnimations())
        out.push_back(entry.first);
    return out;
}

void readOnce(const std::uint8_t* data, std::size_t size)
{
    CEGUI::WindowAnimationSet set;
    try {
        set.loadFromStream(Ogre::DataStreamPtr(
            new Ogre::MemoryDataStream("fuzz.anim", const_cast<std::uint8_t*>(data), size, false, true)));
    } catch (const CEGUI::Exception&) {
    } catch (const Ogre::Exception&) {
    }
    if (set.getAnimations().empty())
        return;
    Ogre::DataStreamPtr out(new Ogre::DynamicMemoryDataStream(1024));
    set.saveToStream(out);
    out->seek(0);
    CEGUI::WindowAnimationSet again;
    again.loadFromStream(out);
    if (names(again) != names(set)) {
        for (const CEGUI::String& name : names(set))
            std::fprintf(stderr, "loaded '%s'\n", name.c_str());
        for (const CEGUI::String& name : names(again))
            std::fprintf(stderr, "reloaded '%s'\n", name.c_str());
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    (void)setup;
    readOnce(data, size);
    const std::vector<std::uint8_t> repaired =
        EngineFuzz::withValidChecksums(data, size, {Ogre::ChunkId::BKOS, Ogre::ChunkId::OBJS, Ogre::ChunkId::RESR});
    readOnce(repaired.data(), repaired.size());
    return 0;
}
