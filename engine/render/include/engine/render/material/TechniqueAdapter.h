#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <vector>

namespace Ogre
{
class Technique;

namespace Ext
{
// The reflected form of an OGRE technique ("Technique"), filed under its material.
class TechniqueAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(TechniqueAdapter)

public:
    explicit TechniqueAdapter(Technique* technique);
    ~TechniqueAdapter() override;

    static TechniqueAdapter* of(Technique* technique);
    static void createPropertySet();

    // The object and its properties; loading writes the children lists back.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    Technique& getTechnique() const { return *static_cast<Technique*>(mTarget); }

    // Writing back "Passes": each pass takes its position as index (its hash flagged
    // when that changes) and the technique is told to recompile.
    void passesChanged();
    // The technique's needs-recompile step.
    void notifyNeedsRecompile();
    // True when the technique has no pass or its first pass writes no colour channel.
    bool hasColourWriteDisabled() const;
    void refreshChildren();
    // Destroys the staged children of the list that were never adopted (a load that
    // failed half-way).
    void discardUnadopted();

    std::vector<OgreObject*> mPasses;
};
} // namespace Ext
} // namespace Ogre
