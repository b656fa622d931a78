#include "engine/canvas/font/LogicalFontInfo.h"

#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/ColourProperty.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/proptype/Vector4Property.h"
#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <cmath>
#include <sstream>

namespace Ogre
{
LogicalFontInfo::LogicalFontInfo(const TOgreName& name) : OgreObject(name), fontFamilyName("宋体") {}

LogicalFontInfo& LogicalFontInfo::operator=(const LogicalFontInfo& other)
{
    if (this == &other)
        return *this;
    mName = other.mName;
    fontFamilyName = other.fontFamilyName;
    fontSize = other.fontSize;
    dpi = other.dpi;
    italic = other.italic;
    underLine = other.underLine;
    embolden = other.embolden;
    emboldenSecond = other.emboldenSecond;
    fontColor = other.fontColor;
    borderColor = other.borderColor;
    borderSize = other.borderSize;
    borderOffset = other.borderOffset;
    padSpace = other.padSpace;
    baseLineOffset = other.baseLineOffset;
    antiAliased = other.antiAliased;
    useBitmap = other.useBitmap;
    return *this;
}

namespace
{
void writeByte(Ext::StreamSerialiser& out, bool value)
{
    const std::uint8_t byte = value ? 1 : 0;
    out.writeData(&byte, 1, 1);
}

bool readByte(Ext::StreamSerialiser& in)
{
    std::uint8_t byte = 0;
    in.readData(&byte, 1, 1);
    return byte != 0;
}

void writeFloats(Ext::StreamSerialiser& out, const float* values, std::size_t count)
{
    out.write(values, count);
}

void readFloats(Ext::StreamSerialiser& in, float* values, std::size_t count)
{
    in.read(values, count);
}
} // namespace

bool LogicalFontInfo::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    Ext::StreamSerialiser& out = stream.getSerialiser();
    writeFloats(out, fontSize.ptr(), 2);
    writeFloats(out, dpi.ptr(), 2);
    writeByte(out, italic);
    writeByte(out, underLine);
    writeFloats(out, embolden.ptr(), 2);
    writeFloats(out, emboldenSecond.ptr(), 2);
    writeByte(out, antiAliased);
    writeByte(out, useBitmap);
    out.writeName(fontFamilyName);
    writeFloats(out, padSpace.ptr(), 4);
    writeFloats(out, fontColor.ptr(), 4);
    writeFloats(out, borderColor.ptr(), 4);
    writeFloats(out, borderSize.ptr(), 2);
    writeFloats(out, borderOffset.ptr(), 2);
    writeFloats(out, baseLineOffset.ptr(), 2);
    return true;
}

bool LogicalFontInfo::load(Stream& stream, Linker* linker)
{
    OgreObject::load(stream, linker);
    Ext::StreamSerialiser& in = stream.getSerialiser();
    readFloats(in, fontSize.ptr(), 2);
    readFloats(in, dpi.ptr(), 2);
    italic = readByte(in);
    underLine = readByte(in);
    readFloats(in, embolden.ptr(), 2);
    readFloats(in, emboldenSecond.ptr(), 2);
    antiAliased = readByte(in);
    useBitmap = readByte(in);
    in.readName(fontFamilyName);
    readFloats(in, padSpace.ptr(), 4);
    readFloats(in, fontColor.ptr(), 4);
    readFloats(in, borderColor.ptr(), 4);
    readFloats(in, borderSize.ptr(), 2);
    readFloats(in, borderOffset.ptr(), 2);
    readFloats(in, baseLineOffset.ptr(), 2);
    return true;
}

std::string LogicalFontInfo::getDescription() const
{
    std::ostringstream out;
    auto pair = [&out](const Vector2& v) { out << "TVector2(" << v.x << ", " << v.y << ")" << " ; "; };
    auto colour = [&out](const ColourValue& c) {
        out << "ColourValue(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    };
    out << "字体名称:" << fontFamilyName.toString() << " ; ";
    out << "字体大小:";
    pair(fontSize);
    out << "字体dpi:";
    pair(dpi);
    out << "是否斜体:" << (italic ? 1 : 0) << " ; ";
    out << "是否下划线:" << (underLine ? 1 : 0) << " ; ";
    out << "字体加粗:";
    pair(embolden);
    out << "二次字体加粗:";
    pair(emboldenSecond);
    out << "字体颜色:";
    colour(fontColor);
    out << " ; ";
    out << "边框颜色:";
    colour(borderColor);
    out << " ; ";
    out << "边框的大小:";
    pair(borderSize);
    out << "边框的偏移:";
    pair(borderOffset);
    out << "基线的偏移:";
    pair(baseLineOffset);
    out << "字符渲染时的间隔大小:left" << padSpace.x << ",top" << padSpace.y << ",right" << padSpace.z << ",bottom"
        << padSpace.w << " ; ";
    out << "是否反锯齿:" << (antiAliased ? 1 : 0) << " ; ";
    out << "是否使用内嵌位图字体:" << (useBitmap ? 1 : 0) << " ; ";
    return out.str();
}

Vector2 LogicalFontInfo::getBorderExtent() const
{
    Vector2 extent(0, 0);
    if (borderSize.squaredLength() >= 1e-12f)
        extent = Vector2(2 * borderSize.x + 1, 2 * borderSize.y + 1);
    if (borderOffset.squaredLength() >= 1e-12f)
        extent += Vector2(std::fabs(borderOffset.x), std::fabs(borderOffset.y));
    return extent;
}

Vector2 LogicalFontInfo::getEffectExtent() const
{
    Vector2 extent(0, 0);
    if (embolden.x != 0 || embolden.y != 0)
        extent += embolden * 4;
    if (emboldenSecond.x != 0 || emboldenSecond.y != 0)
        extent += emboldenSecond;
    return extent + getBorderExtent();
}

void LogicalFontInfo::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("LogicalFontInfo")))
        return;
    using B = NodePropertySetBuilder;
    auto* set = new PropertySet(TOgreName("LogicalFontInfo"), TOgreName("OgreObject"));
    const TOgreName group;
    set->addProperty(new NameProperty(B::offsetOf(&LogicalFontInfo::fontFamilyName), sizeof(TOgreName), 0,
                                      TOgreName("fontFamilyName"), "字体ttf的文件名", group));
    set->addProperty(new Vector2Property(B::offsetOf(&LogicalFontInfo::fontSize), sizeof(Vector2), 0,
                                         TOgreName("fontSize"), "字体大小", group));
    set->addProperty(new Vector2Property(B::offsetOf(&LogicalFontInfo::dpi), sizeof(Vector2), 0, TOgreName("dpi"),
                                         "字体dpi", group));
    set->addProperty(new BoolProperty(B::offsetOf(&LogicalFontInfo::italic), sizeof(bool), 0, TOgreName("italic"),
                                      "是否斜体", group));
    set->addProperty(new BoolProperty(B::offsetOf(&LogicalFontInfo::underLine), sizeof(bool), 0,
                                      TOgreName("underLine"), "是否有下划线", group));
    set->addProperty(new Vector2Property(
        B::offsetOf(&LogicalFontInfo::embolden), sizeof(Vector2), 0, TOgreName("embolden"),
        "// 字体加粗，指定x轴加粗与y轴加粗的程度（如果是矢量字体，就用矢量字体的缩放方法）", group));
    set->addProperty(new Vector2Property(
        B::offsetOf(&LogicalFontInfo::emboldenSecond), sizeof(Vector2), 0, TOgreName("emboldenSecond"),
        "二次字体加粗，对前面加粗后的字体位图用位图算法再次加粗（不适用矢量字体算法）", group));
    set->addProperty(new ColourProperty(B::offsetOf(&LogicalFontInfo::fontColor), sizeof(ColourValue), 0,
                                        TOgreName("fontColor"), "字体颜色", group));
    set->addProperty(new ColourProperty(B::offsetOf(&LogicalFontInfo::borderColor), sizeof(ColourValue), 0,
                                        TOgreName("borderColor"), "边框颜色", group));
    set->addProperty(new Vector2Property(B::offsetOf(&LogicalFontInfo::borderSize), sizeof(Vector2), 0,
                                         TOgreName("borderSize"), "边框大小", group));
    set->addProperty(new Vector2Property(B::offsetOf(&LogicalFontInfo::borderOffset), sizeof(Vector2), 0,
                                         TOgreName("borderOffset"), "边框偏移", group));
    set->addProperty(new BoolProperty(B::offsetOf(&LogicalFontInfo::antiAliased), sizeof(bool), 0,
                                      TOgreName("antiAliased"), "是否反锯齿", group));
    set->addProperty(new BoolProperty(B::offsetOf(&LogicalFontInfo::useBitmap), sizeof(bool), 0,
                                      TOgreName("useBitmap"), "是否使用内嵌位图字体", group));
    set->addProperty(new Vector4Property(B::offsetOf(&LogicalFontInfo::padSpace), sizeof(Vector4), 0,
                                         TOgreName("fontRenderPadSpace"),
                                         "渲染文字时的间隔（可设置成负数让文字更紧凑）", group));
    set->addProperty(new Vector2Property(B::offsetOf(&LogicalFontInfo::baseLineOffset), sizeof(Vector2), 0,
                                         TOgreName("baseLineOffset"), "基线调整", group));
    system->registerPropertySet(set);
}
} // namespace Ogre
