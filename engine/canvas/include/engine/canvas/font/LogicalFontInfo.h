#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
// How a text looks: font file, size, resolution, colours and effects. Reflected,
// streamed and embedded in the fonts that use it.
class LogicalFontInfo : public OgreObject
{
    OGRE_DECLARE_CLASS(LogicalFontInfo)
public:
    explicit LogicalFontInfo(const TOgreName& name = TOgreName());
    LogicalFontInfo(const LogicalFontInfo& other) = default;
    LogicalFontInfo& operator=(const LogicalFontInfo& other);

    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

    // The one-line text the rendering errors quote.
    std::string getDescription() const;
    Vector2 getBorderExtent() const;
    Vector2 getEffectExtent() const;

    // The property set of the class "LogicalFontInfo".
    static void definePropertySet();

    TOgreName fontFamilyName;
    Vector2 fontSize{12, 12};
    Vector2 dpi{96, 96};
    bool italic = false;
    bool underLine = false;
    Vector2 embolden{0, 0};
    Vector2 emboldenSecond{0, 0};
    ColourValue fontColor{1, 1, 1, 1};
    ColourValue borderColor{0, 0, 0, 1};
    Vector2 borderSize{0, 0};
    Vector2 borderOffset{0, 0};
    Vector4 padSpace{0, 0, 0, 0};
    Vector2 baseLineOffset{0, 0};
    bool antiAliased = true;
    bool useBitmap = false;
};
} // namespace Ogre
