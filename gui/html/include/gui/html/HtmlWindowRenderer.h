#pragma once
// The GUI's render interface for HTML documents: measures with GUI fonts and images,
// draws into a GUI geometry buffer and makes the form cells of input elements.
#include "engine/canvas/html/HtmlRenderInterface.h"

#include <CEGUI/ColourRect.h>
#include <CEGUI/Rect.h>
#include <CEGUI/Vector.h>

namespace CEGUI {
class Font;
class GeometryBuffer;
class Image;
class Texture;
class Window;

class HtmlWindowRenderer : public Ogre::HtmlRenderInterface
{
public:
    explicit HtmlWindowRenderer(Window* window);

    // Answers 0 x 0 when no GUI image or engine texture has the name.
    void getImageSize(const std::u16string& image, int& width, int& height) override;
    void measureText(const std::u16string& font, const std::u16string& text, int& width, int& height) override;
    int getFontHeight(const std::u16string& font) override;
    Ogre::HtmlCell* createCell(Ogre::TagBase* tag) override;
    void drawImage(const std::u16string& image, int x, int y, int width, int height, float leftU, float topV,
                   float rightU, float bottomV) override;
    void fillRect(int x, int y, int width, int height, const Ogre::HtmlColour& colour) override;
    void drawText(const std::u16string& text, int x, int y, int width, int height, const std::u16string& font,
                  const Ogre::HtmlColour& colour, int size) override;
    void drawLine(int x1, int y1, int x2, int y2, const Ogre::HtmlColour& colour) override;
    Ogre::HtmlColour getLinkPressedColour() override { return d_linkColour; }
    Ogre::HtmlColour getLinkHoverColour() override { return d_linkColour; }
    bool drawsLinkUnderline() override { return d_drawLinkUnderline; }

    void setGeometryBuffer(GeometryBuffer* buffer) { d_geometryBuffer = buffer; }
    GeometryBuffer* getGeometryBuffer() const { return d_geometryBuffer; }
    void setBaseFontSize(float size) { d_baseFontSize = size; }
    float getBaseFontSize() const { return d_baseFontSize; }
    void setClipRect(const Rectf* clip) { d_clipRect = clip; }
    void setColours(const ColourRect& colours) { d_colours = colours; }
    const ColourRect& getColours() const { return d_colours; }
    void setOffset(const Vector2f& offset) { d_offset = offset; }
    const Vector2f& getOffset() const { return d_offset; }
    Window* getWindow() const { return d_window; }
    // For an owner that learns its window after construction.
    void setWindow(Window* window) { d_window = window; }

    // The GUI font of that name; else the window's; else the default context's.
    const Font* findFont(const std::u16string& name) const;
    // A GUI image by "X.Y", "X/Y" or " set:X image:Y"; null when there is none.
    static const Image* findImage(const std::u16string& name);

private:
    // Two triangles over the rectangle, drawn with a solid white texture.
    void appendQuad(const Vector2f corners[4], const Colour colours[4]);

    GeometryBuffer* d_geometryBuffer = nullptr;
    float d_baseFontSize = 3.0f;
    const Rectf* d_clipRect = nullptr;
    ColourRect d_colours;
    Vector2f d_offset{0.0f, 0.0f};
    Window* d_window;
    bool d_drawLinkUnderline;
    Ogre::HtmlColour d_linkColour{1.0f, 0.84f, 0.35f, 1.0f};
};
}  // namespace CEGUI
