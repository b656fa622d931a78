#pragma once
#include "engine/render/reflect/RenderObjectAdapter.h"

#include <cstdint>
#include <vector>

namespace Ogre
{
class Frustum;
class Pass;
class TextureEffect;
class TextureUnitState;

namespace Ext
{
// The reflected form of an OGRE texture unit ("TextureUnitState"). The unit's effects
// are engine objects held here in order (OGRE's own effect records are not used), as
// is the texture-name alias OGRE 1.12 no longer has. A unit made by the factory is
// owned by its adapter until a pass adopts it.
class TextureUnitStateAdapter : public RenderObjectAdapter
{
    OGRE_DECLARE_CLASS(TextureUnitStateAdapter)

public:
    explicit TextureUnitStateAdapter(TextureUnitState* unit);
    // Stops and deletes the effects.
    ~TextureUnitStateAdapter() override;

    static TextureUnitStateAdapter* of(TextureUnitState* unit);
    // A new unit in the default state, staged.
    static TextureUnitStateAdapter* create(const TOgreName& name);
    static void createPropertySet();

    // The object and its properties; loading writes the children lists back.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    TextureUnitState& getUnit() const { return *static_cast<TextureUnitState*>(mTarget); }
    // A staged unit moves into the pass (appended); the adapter follows it.
    void adoptInto(Pass& pass);
    // True when the unit has a texture to carry its format, mipmaps and alpha flag;
    // logs the refused key when it has none.
    bool hasTexture(const char* key = nullptr) const;
    // True when the unit's material is loaded and its technique supported.
    bool isActive() const;

    // Effects.
    const std::vector<OgreObject*>& getEffects() const { return mEffects; }
    // Deletes every effect of exactly that class.
    void removeEffects(const ClassInfo* effectClass);
    // Takes ownership; single-kind effects replace those of their class.
    void addEffect(TextureEffect* effect);
    void setProjectiveTexturing(bool enable, const Frustum* projector);
    void setEnvironmentMap(bool enable, std::int32_t envType);
    void setRotateAnimation(float speed);
    void setScrollAnimation(float uSpeed, float vSpeed);
    void setTransformAnimation(std::int32_t transformType, std::int32_t waveType, float base, float frequency,
                               float phase, float amplitude);
    void setUVAnimation(std::int32_t gridStart, std::int32_t gridCount, std::int32_t gridCols, std::int32_t gridRows,
                        float playSpeed);
    // Applies every effect to the unit again / stops them (material loaded / unloaded).
    void applyEffects();
    void stopEffects();
    // The material unloaded: the effects stop and the frame textures nobody else uses
    // are released.
    void unload();

    bool addToStream(Stream& stream, std::uint8_t include) override;

    // Notifiers.
    void framesChanged();
    // The frames as the unit has them, loaded again (after a format or type change).
    void reloadFrames();
    void effectsChanged();
    void refreshChildren();

    std::vector<TOgreName> mFrames;
    std::vector<OgreObject*> mEffects;
    TOgreName mTextureNameAlias;

private:
    void setAnimationDuration(float duration);
    void flagPassHash();
    // Takes empty slots and objects that are no effects out of the effect list.
    void dropForeignEffects();
};
} // namespace Ext
} // namespace Ogre
