#include "gui/html/HtmlWindowRenderer.h"

#include "gui/bridge/GuiString.h"
#include "gui/html/HtmlInputCell.h"
#include "gui/html/HtmlInputCellFactory.h"
#include "gui/html/HtmlInputCellInfo.h"
#include "gui/html/HtmlManager.h"
#include "gui/html/HtmlText.h"

#include "engine/canvas/html/TagInput.h"

#include <CEGUI/CEGUI.h>
#include <OgreTextureManager.h>

#include <cmath>

namespace CEGUI {
namespace {
const String kWhiteTextureName("KorvHtmlSolidWhite");

// One 1x1 white texture in the GUI's renderer: the Ogre renderer draws textured triangles
// only. It is looked up by name each time, so it lives and dies with the renderer that
// holds it: a GUI started again (perhaps with a renderer at the same address) gets its own.
Texture* solidWhite()
{
    System* system = System::getSingletonPtr();
    if (!system)
        return nullptr;
    Renderer* renderer = system->getRenderer();
    if (renderer->isTextureDefined(kWhiteTextureName))
        return &renderer->getTexture(kWhiteTextureName);
    const std::uint32_t white = 0xFFFFFFFFu;
    Texture* texture = &renderer->createTexture(kWhiteTextureName);
    texture->loadFromMemory(&white, Sizef(1.0f, 1.0f), Texture::PF_RGBA);
    return texture;
}

Colour toColour(const Ogre::HtmlColour& colour)
{
    return Colour(colour.r, colour.g, colour.b, colour.a);
}

ColourRect modulate(const ColourRect& colours, const Ogre::HtmlColour& colour)
{
    const Colour c = toColour(colour);
    ColourRect out = colours;
    out.d_top_left *= c;
    out.d_top_right *= c;
    out.d_bottom_left *= c;
    out.d_bottom_right *= c;
    return out;
}

// Halves away from zero, as the pixel grid wants for filled rectangles.
float roundEdge(float value)
{
    return std::round(value);
}
}  // namespace

HtmlWindowRenderer::HtmlWindowRenderer(Window* window)
    : d_window(window),
      d_drawLinkUnderline(HtmlManager::getSingletonPtr() ? HtmlManager::getSingleton().getDrawHyperlinkUnderline()
                                                          : true)
{
    HtmlInputCellFactory::registerDefaultCellTypes();
}

const Image* HtmlWindowRenderer::findImage(const std::u16string& name)
{
    if (name.empty() || !ImageManager::getSingletonPtr())
        return nullptr;
    const String imageName = toCEGUIString(toImageName(fromCEGUIString(toGuiString(name))));
    ImageManager& images = ImageManager::getSingleton();
    return images.isDefined(imageName) ? &images.get(imageName) : nullptr;
}

void HtmlWindowRenderer::getImageSize(const std::u16string& image, int& width, int& height)
{
    width = 0;
    height = 0;
    if (const Image* found = findImage(image)) {
        width = static_cast<int>(found->getRenderedSize().d_width);
        height = static_cast<int>(found->getRenderedSize().d_height);
        return;
    }
    // Markup names engine textures too: only resource names, never paths.
    const String name = toGuiString(image);
    if (image.empty() || !isResourceName(name, "HtmlWindowRenderer::getImageSize"))
        return;
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (!textures)
        return;
    try {
        Ogre::TexturePtr texture = textures->load(fromCEGUIString(name), Ogre::RGN_AUTODETECT);
        if (texture) {
            width = static_cast<int>(texture->getWidth());
            height = static_cast<int>(texture->getHeight());
        }
    } catch (const std::exception&) {
        // No texture either: the image has no size.
    }
}

const Font* HtmlWindowRenderer::findFont(const std::u16string& name) const
{
    if (FontManager* fonts = FontManager::getSingletonPtr()) {
        const String fontName = toGuiString(name);
        if (!fontName.empty() && fonts->isDefined(fontName))
            return &fonts->get(fontName);
    }
    if (d_window && d_window->getFont())
        return d_window->getFont();
    System* system = System::getSingletonPtr();
    return system ? system->getDefaultGUIContext().getDefaultFont() : nullptr;
}

void HtmlWindowRenderer::measureText(const std::u16string& font, const std::u16string& text, int& width, int& height)
{
    width = 0;
    height = 0;
    if (const Font* found = findFont(font)) {
        width = static_cast<int>(std::ceil(found->getTextExtent(toGuiString(text))));
        height = static_cast<int>(std::ceil(found->getFontHeight()));
    }
}

int HtmlWindowRenderer::getFontHeight(const std::u16string& font)
{
    const Font* found = findFont(font);
    return found ? static_cast<int>(std::ceil(found->getFontHeight())) : 0;
}

Ogre::HtmlCell* HtmlWindowRenderer::createCell(Ogre::TagBase* tag)
{
    Ogre::TagInput* input = Ogre::TagInput::castFrom(tag);
    if (!input)
        return nullptr;
    for (char16_t& unit : input->type) {
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    const std::u16string& type = input->type;
    if (type == u"button" || type == u"submit" || type == u"reset") {
        if (input->width == 0.0f) {
            if (input->value.empty())
                input->value = type;
            input->width = static_cast<float>(input->value.size() * 8 + 8);
        }
        if (input->height == 0.0f)
            input->height = 20.0f;
    } else if (type == u"text" || type == u"password") {
        if (input->width == 0.0f)
            input->width = static_cast<float>(input->size * 8 + 8);
        if (input->height == 0.0f)
            input->height = 20.0f;
    } else if (type == u"checkbox" || type == u"radio") {
        if (input->width == 0.0f)
            input->width = 18.0f;
        if (input->height == 0.0f)
            input->height = 20.0f;
    } else if (type == u"select" || type == u"effect") {
        if (input->width == 0.0f)
            input->width = 80.0f;
        if (input->height == 0.0f)
            input->height = 60.0f;
    }
    if (!HtmlManager::getSingletonPtr()) {
        Logger::getSingleton().logEvent("HtmlWindowRenderer::createCell - no HtmlManager; input left out", Errors);
        return nullptr;
    }
    HtmlInputCell* cell = nullptr;
    CEGUI_TRY
    {
        const HtmlManager::Mapping mapping = HtmlManager::getSingleton().getInputMapping(toGuiString(type));
        cell = HtmlInputCellFactory::findCellType(mapping.first)->createCell(input, mapping.second);
    }
    CEGUI_CATCH(const Exception&)
    {
        // The type comes from markup other players write; the lookup has logged it.
        // Rebuilding cells on a resize runs outside any parse, so nothing may escape:
        // the document shows its notice for the input instead.
        return nullptr;
    }
    if (cell)
        cell->setParentWindow(d_window);
    return cell;
}

void HtmlWindowRenderer::drawImage(const std::u16string& image, int x, int y, int width, int height, float, float,
                                   float, float)
{
    const Image* found = findImage(image);
    if (!found || !d_geometryBuffer)
        return;
    // Images keep their own colours: the window's alpha does not fade them.
    found->render(*d_geometryBuffer,
                  Rectf(Vector2f(x + d_offset.d_x, y + d_offset.d_y), Sizef(static_cast<float>(width),
                                                                              static_cast<float>(height))),
                  d_clipRect, ColourRect(Colour(1.0f, 1.0f, 1.0f, 1.0f)));
}

void HtmlWindowRenderer::appendQuad(const Vector2f corners[4], const Colour colours[4])
{
    // corners and colours: top-left, bottom-left, bottom-right, top-right.
    static const Vector2f uv[4] = {Vector2f(0, 0), Vector2f(0, 1), Vector2f(1, 1), Vector2f(1, 0)};
    static const int order[6] = {0, 1, 2, 3, 0, 2};
    Vertex vertices[6];
    for (int i = 0; i < 6; ++i) {
        const int k = order[i];
        vertices[i].position = Vector3f(corners[k].d_x, corners[k].d_y, 0.0f);
        vertices[i].tex_coords = uv[k];
        vertices[i].colour_val = colours[k];
    }
    d_geometryBuffer->setActiveTexture(solidWhite());
    d_geometryBuffer->appendGeometry(vertices, 6);
}

void HtmlWindowRenderer::fillRect(int x, int y, int width, int height, const Ogre::HtmlColour& colour)
{
    if (!d_geometryBuffer || width == 0 || height == 0)
        return;
    const float left = roundEdge(x + d_offset.d_x);
    const float top = roundEdge(y + d_offset.d_y);
    const float right = roundEdge(x + width + d_offset.d_x);
    const float bottom = roundEdge(y + height + d_offset.d_y);
    const Vector2f corners[4] = {Vector2f(left, top), Vector2f(left, bottom), Vector2f(right, bottom),
                                 Vector2f(right, top)};
    const Colour c = toColour(colour);
    const Colour colours[4] = {c, c, c, c};
    appendQuad(corners, colours);
}

void HtmlWindowRenderer::drawText(const std::u16string& text, int x, int y, int, int, const std::u16string& font,
                                  const Ogre::HtmlColour& colour, int size)
{
    const Font* found = findFont(font);
    if (!found || !d_geometryBuffer || d_baseFontSize <= 0.0f)
        return;
    const float scale = static_cast<float>(size) / d_baseFontSize;
    found->drawText(*d_geometryBuffer, toGuiString(text), Vector2f(x + d_offset.d_x, y + d_offset.d_y), d_clipRect,
                    modulate(d_colours, colour), 0.0f, scale, scale);
}

void HtmlWindowRenderer::drawLine(int x1, int y1, int x2, int y2, const Ogre::HtmlColour& colour)
{
    if (!d_geometryBuffer || (x1 == x2 && y1 == y2))
        return;
    // A one-pixel quad through the pixel centres from the start up to, not including,
    // the end pixel, as a line list draws it.
    const float dx = static_cast<float>(x2 - x1);
    const float dy = static_cast<float>(y2 - y1);
    const float length = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / length, uy = dy / length;   // along the line
    const float nx = -uy * 0.5f, ny = ux * 0.5f;      // half a pixel across it
    const float sx = x1 + 0.5f + d_offset.d_x - ux * 0.5f, sy = y1 + 0.5f + d_offset.d_y - uy * 0.5f;
    const float ex = x2 + 0.5f + d_offset.d_x - ux * 0.5f, ey = y2 + 0.5f + d_offset.d_y - uy * 0.5f;
    const Vector2f corners[4] = {Vector2f(sx + nx, sy + ny), Vector2f(sx - nx, sy - ny), Vector2f(ex - nx, ey - ny),
                                 Vector2f(ex + nx, ey + ny)};
    const ColourRect colours = modulate(d_colours, colour);
    const Colour corner[4] = {colours.d_top_left, colours.d_top_left, colours.d_bottom_right,
                              colours.d_bottom_right};
    appendQuad(corners, corner);
}
}  // namespace CEGUI
