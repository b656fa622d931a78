#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <cstdint>
#include <vector>

namespace Ogre
{
class Pass;

namespace Ext
{
// The reflected form of an OGRE pass ("Pass"). OGRE's hash function is one for the
// whole process, so the pass's own choice of hash function and its hash-dirty flag live
// here; the rendering core keeps using its process-wide function.
class PassAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(PassAdapter)

public:
    enum HashFunction : std::int32_t
    {
        MIN_TEXTURE_CHANGE = 0,
        MIN_GPU_PROGRAM_CHANGE = 1,
    };

    explicit PassAdapter(Pass* pass);
    ~PassAdapter() override;

    // The adapter of a pass, made on first use, its unit list refreshed from OGRE.
    static PassAdapter* of(Pass* pass);
    static void createPropertySet();

    // The object and its properties; loading writes the children lists back.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    Pass& getPass() const { return *static_cast<Pass*>(mTarget); }
    PropertySet* getPropertySet() const override;

    // Writing back the "TextureUnitStates" mirror: every unit gets this pass as its
    // parent, the technique is told to recompile and the hash is flagged.
    void unitsChanged();

    // Hash: 0 minimum texture change, 1 minimum GPU program change; other values are
    // ignored.
    void setHashFunction(std::int32_t function);
    std::int32_t getHashFunction() const { return mHashFunction; }
    void recalculateHash();
    std::uint32_t getHash() const { return mHash; }
    void dirtyHash() { mHashDirty = true; }
    bool isHashDirty() const { return mHashDirty; }
    // Changes the pass's index and flags the hash, unless the index is the same.
    void setIndex(std::uint16_t index);

    // The technique's needs-recompile step, nothing without a technique.
    void notifyNeedsRecompile();

    // Reads the pass's units into the mirror.
    void refreshChildren();
    // Destroys the staged children of the list that were never adopted (a load that
    // failed half-way).
    void discardUnadopted();

    std::vector<OgreObject*> mUnits;

private:
    std::int32_t mHashFunction = MIN_TEXTURE_CHANGE;
    std::uint32_t mHash = 0;
    bool mHashDirty = false;
};
} // namespace Ext
} // namespace Ogre
