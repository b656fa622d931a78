#pragma once
#include "engine/canvas/overlay/OverlayElement.h"

namespace Ogre
{
class RectSprite;

// A rectangle filled with a named texture or drawn with a named material: one
// rectangle sprite on the overlay's canvas, named after the element.
class PanelOverlayElement : public OverlayElement
{
    OGRE_DECLARE_CLASS(PanelOverlayElement)

public:
    enum SourceKind : std::int32_t
    {
        SOURCE_MATERIAL = 0,
        SOURCE_TEXTURE = 1,
        SOURCE_NONE = 2,
    };

    explicit PanelOverlayElement(const TOgreName& name);
    ~PanelOverlayElement() override;

    // uv_coords, material, texture.
    static void definePropertySet();

    void setTextureName(const TOgreName& name);
    void setMaterialName(const TOgreName& name);
    void setSource(const TOgreName& name, std::int32_t kind);
    // The source name when the source is of that kind, else the empty name.
    TOgreName getTextureName() const;
    TOgreName getMaterialName() const;
    std::int32_t getSourceKind() const { return mSourceKind; }
    void setUV(float u1, float v1, float u2, float v2);
    void getUV(float& u1, float& v1, float& u2, float& v2) const;
    RectSprite* getSprite() const { return mSprite; }

    void buildSprites() override;
    void destroySprites() override;
    void updateGeometry() override;
    void _updateFromParent() override;

    bool load(Stream& stream, Linker* linker) override;
    bool save(Stream& stream) override;

private:
    Vector4 mUV{0, 0, 1, 1};
    TOgreName mSourceName;
    std::int32_t mSourceKind = SOURCE_NONE;
    RectSprite* mSprite = nullptr;
};
} // namespace Ogre
