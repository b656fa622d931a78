#include "gui/widgets/GuiValueText.h"

#include <CEGUI/Image.h>
#include <CEGUI/ImageManager.h>

#include <cstdio>
#include <cstring>

namespace CEGUI {
namespace {
const std::uint32_t kOpaqueBlack = 0xFF000000u;

std::string format(const char* fmt, float a, float b)
{
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), fmt, a, b);
    return buffer;
}

std::uint32_t byteOf(float component)
{
    const float scaled = component * 255.0f;
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<std::uint32_t>(scaled);
}
}  // namespace

bool GuiValueText::toBool(const std::string& text) { return text == "True" || text == "true"; }

std::string GuiValueText::fromBool(bool value) { return value ? "True" : "False"; }

std::string GuiValueText::fromFloat(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return buffer;
}

float GuiValueText::toFloat(const std::string& text)
{
    float value = 0.0f;
    std::sscanf(text.c_str(), " %g", &value);
    return value;
}

std::uint32_t GuiValueText::pack(const Colour& colour)
{
    return (byteOf(colour.getAlpha()) << 24) | (byteOf(colour.getRed()) << 16) | (byteOf(colour.getGreen()) << 8) |
           byteOf(colour.getBlue());
}

Colour GuiValueText::unpack(std::uint32_t argb)
{
    return Colour(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                  ((argb >> 24) & 0xFF) / 255.0f);
}

Colour GuiValueText::toColour(const std::string& text)
{
    unsigned int argb = kOpaqueBlack;
    if (std::sscanf(text.c_str(), " %8X", &argb) != 1)
        argb = kOpaqueBlack;
    return unpack(argb);
}

std::string GuiValueText::fromColour(const Colour& colour)
{
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%.8X", static_cast<unsigned int>(pack(colour)));
    return buffer;
}

ColourRect GuiValueText::toColourRect(const std::string& text)
{
    if (text.size() == 8) {
        unsigned int all = kOpaqueBlack;
        if (std::sscanf(text.c_str(), "%8X", &all) != 1)
            all = kOpaqueBlack;
        return ColourRect(unpack(all));
    }
    unsigned int c[4] = {kOpaqueBlack, kOpaqueBlack, kOpaqueBlack, kOpaqueBlack};
    std::sscanf(text.c_str(), "tl:%8X tr:%8X bl:%8X br:%8X", &c[0], &c[1], &c[2], &c[3]);
    return ColourRect(unpack(c[0]), unpack(c[1]), unpack(c[2]), unpack(c[3]));
}

std::string GuiValueText::fromColourRect(const ColourRect& rect)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "tl:%.8X tr:%.8X bl:%.8X br:%.8X",
                  static_cast<unsigned int>(pack(rect.d_top_left)), static_cast<unsigned int>(pack(rect.d_top_right)),
                  static_cast<unsigned int>(pack(rect.d_bottom_left)),
                  static_cast<unsigned int>(pack(rect.d_bottom_right)));
    return buffer;
}

Vector2f GuiValueText::toVector2(const std::string& text)
{
    float x = 0.0f;
    float y = 0.0f;
    std::sscanf(text.c_str(), " x:%g y:%g", &x, &y);
    return Vector2f(x, y);
}

std::string GuiValueText::fromVector2(const Vector2f& value) { return format("x:%g y:%g", value.d_x, value.d_y); }

bool GuiValueText::splitImageName(const std::string& text, std::string& set, std::string& image)
{
    set.clear();
    image.clear();
    if (text.empty())
        return false;
    const std::string::size_type dot = text.find('.');
    if (dot != std::string::npos) {
        set = text.substr(0, dot);
        image = text.substr(dot + 1);
    } else {
        char setBuffer[128] = {0};
        char imageBuffer[128] = {0};
        if (std::sscanf(text.c_str(), " set:%127s image:%127s", setBuffer, imageBuffer) != 2)
            return false;
        set = setBuffer;
        image = imageBuffer;
    }
    // The original buffers hold 127 bytes: longer names name nothing.
    if (set.empty() || image.empty() || set.size() > 127 || image.size() > 127) {
        set.clear();
        image.clear();
        return false;
    }
    return true;
}

const Image* GuiValueText::toImage(const std::string& text)
{
    std::string set;
    std::string image;
    if (!splitImageName(text, set, image) || !ImageManager::getSingletonPtr())
        return nullptr;
    const String name(set + "/" + image);
    ImageManager& images = ImageManager::getSingleton();
    return images.isDefined(name) ? &images.get(name) : nullptr;
}

std::string GuiValueText::fromImage(const Image* image)
{
    if (!image)
        return std::string();
    std::string name = image->getName().c_str();
    const std::string::size_type slash = name.find('/');
    if (slash != std::string::npos)
        name[slash] = '.';
    return name;
}
}  // namespace CEGUI
