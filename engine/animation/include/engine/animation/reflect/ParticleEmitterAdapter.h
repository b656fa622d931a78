#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <OgrePrerequisites.h>

namespace Ogre
{
class ParticleEmitter;

namespace Ext
{
// The reflected form of an OGRE particle emitter ("ParticleEmitter"): its editor
// properties and its stored form, chunk "PEID".
class ParticleEmitterAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(ParticleEmitterAdapter)

public:
    explicit ParticleEmitterAdapter(ParticleEmitter* emitter) : RenderObjectAdapter(emitter) {}

    static ParticleEmitterAdapter* of(ParticleEmitter* emitter, const void* group = nullptr);
    static void createPropertySet();

    ParticleEmitter& get() const { return *static_cast<ParticleEmitter*>(mTarget); }

    bool save(Stream& stream) override;
    // Data without "PEID" keeps the enabled flag and reads the other fields; a negative
    // time to live or a speed that is no number is refused.
    bool load(Stream& stream, Linker* linker) override;
    // Files the emitter as the base does; the stream never holds it as a root.
    bool addToStream(Stream& stream, std::uint8_t include) override;

    // The emitter's values written to another emitter through the stored form, as a
    // clone would carry them; false when the copy could not be read back.
    bool copyTo(ParticleEmitter& other);

    // Normalises and derives the up vector: the direction crossed with the unit X axis,
    // or the unit Y axis where that vanishes.
    static void setDirection(ParticleEmitter& emitter, const Vector3& direction);
};
} // namespace Ext
} // namespace Ogre
