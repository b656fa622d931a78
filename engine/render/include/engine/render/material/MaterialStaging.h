#pragma once
#include <OgrePrerequisites.h>

#include <cstddef>

namespace Ogre
{
class Material;
class Pass;
class Technique;
class TextureUnitState;

namespace Ext
{
// Techniques, passes and units made by class name (streams, editors) live in hidden staging
// materials until a material or technique adopts them: OGRE builds none of them
// fully without a parent. Adopting copies the OGRE object into its new parent and moves the adapters
// of it, its passes and its units over, so their engine state (effects) goes along.
class MaterialStaging
{
public:
    static Technique* createTechnique();
    static Pass* createPass();
    static TextureUnitState* createUnit();
    // True for a material made here.
    static bool isStaging(const Material* material);
    // Copies the staged technique into the material, moves the adapters and removes the
    // staging material; the new technique.
    static Technique* adoptTechnique(Technique& staged, Material& target);
    // The same for a pass into a technique.
    static Pass* adoptPass(Pass& staged, Technique& target);
    // The same for a unit into a pass.
    static TextureUnitState* adoptUnit(TextureUnitState& staged, Pass& target);
    // Removes a staging material with what is left in it.
    static void remove(Material* material);
    // A hidden material that a loaded material fills before it takes its name.
    static MaterialPtr createMaterial();
    // How many staging materials have been made so far: a mark for removeMadeAfter.
    static unsigned long made();
    // Removes the staging materials made after the mark that are still there, with the
    // adapters of what they hold; how many went.
    static std::size_t removeMadeAfter(unsigned long mark);
    // Makes the material of that name from the staged one, moving the adapters of its
    // techniques, passes and units over; null (nothing made) when the name is empty or
    // taken: a duplicate is dropped quietly. The staging material stays for the caller.
    static Material* settle(Material& staged, const String& name);
};
} // namespace Ext
} // namespace Ogre
