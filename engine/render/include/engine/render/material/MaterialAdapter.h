#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <OgreResource.h>

#include <memory>
#include <vector>

namespace Ogre
{
class Material;

namespace Ext
{
// The reflected form of an OGRE material ("Material", under "Resource"). Its adapter
// holds a weak reference, so a material made later at a freed material's address does
// not meet the adapters of the old one: they are dropped, techniques, passes and
// units with them. It listens to its material: a load attaches the units' effects, an
// unload stops them and releases the frame textures nobody else uses.
class MaterialAdapter : public RenderObjectAdapter, public Ogre::Resource::Listener
{
    OGRE_DECLARE_CLASS(MaterialAdapter)

public:
    explicit MaterialAdapter(Material* material);
    ~MaterialAdapter() override;

    // The adapter of a material the material manager holds; null for another.
    static MaterialAdapter* of(Material* material);
    // Drops the adapters filed under the material when they belong to a material that
    // is gone.
    static void validate(Material* material);
    // The group a child of the material (technique, pass, unit) is filed under: the
    // material, once its stale adapters are gone; the child itself without a material.
    static const void* groupOf(Material* material, const void* child);
    // The engine's removal call: drops the material's adapters.
    static void forget(Material* material);
    static void createPropertySet();

    // The object and its properties; loading writes the children lists back.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    Material& getMaterial() const { return *static_cast<Material*>(mTarget); }
    bool isAlive() const;

    void loadingComplete(Ogre::Resource* resource) override;
    void unloadingComplete(Ogre::Resource* resource) override;

    // Writing back "Techniques": the supported lists are cleared and the material is
    // flagged for compilation.
    void techniquesChanged();
    void lodDistancesChanged();
    // A loaded staging material becomes the material of its name (a name in use
    // leaves it staged, for its loader to drop).
    void settle();
    void refreshChildren();
    // Destroys the staged children of the list that were never adopted (a load that
    // failed half-way).
    void discardUnadopted();

    std::vector<OgreObject*> mTechniques;
    std::vector<float> mLodDistances;

private:
    std::weak_ptr<Material> mWeak;
};
} // namespace Ext
} // namespace Ogre
