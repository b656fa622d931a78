#include "engine/render/reflect/RenderTables.h"

namespace Ogre
{
namespace Ext
{
const char* const RenderTables::BLEND_DESCRIPTION =
    "设置此渲染通路与场景中现有的内容混合的方式。最终被写入渲染目标的颜色结果是(纹理颜色 * SourceBlendFactor) + "
    "(已存在的像素颜色 * DestBlendFactor)。\r\nSourceBlendFactor和DestBlendFactor的常用设置如下：\r\nADD 设置 ONE "
    "ONE\r\nModulate 设置 DEST_COLOUR ZERO\r\nColourBlend 设置 SRC_COLOUR 1-SRC_COLOUR\r\nAlphaBlend 设置 SRC_ALPHA "
    "1-SRC_ALPHA";

const TableIntProperty::Table& RenderTables::blendFactors()
{
    static const TableIntProperty::Table table = {
        {"ONE，常数值1.0", 0},
        {"ZERO，常数值0.0", 1},
        {"DEST_COLOUR，已存在的像素颜色", 2},
        {"SOURCE_COLOUR，纹理像素颜色", 3},
        {"1 - DEST_COLOUR", 4},
        {"1 - SOURCE_COLOUR", 5},
        {"DEST_ALPHA，已存在的像素alpha值", 6},
        {"SOURCE_ALPHA，纹理像素alpha值", 7},
        {"1 - DEST_ALPHA", 8},
        {"1 - SOURCE_ALPHA", 9},
    };
    return table;
}

const TableIntProperty::Table& RenderTables::compareFunctions()
{
    static const TableIntProperty::Table table = {
        {"ALWAYS_FAIL，永远不向渲染目标写入像素", 0},
        {"ALWAYS_PASS，总是将像素写入渲染目标", 1},
        {"LESS，如果将要写入的像素的深度小于现在缓冲区内容的深度，则写入", 2},
        {"LESS_EQUAL，如果将要写入的像素的深度小于等于现在缓冲区内容的深度，则写入", 3},
        {"EQUAL，如果将要写入的像素的深度等于现在缓冲区内容的深度，则写入", 4},
        {"NOT_EQUAL，如果将要写入的像素的深度不等于现在缓冲区内容的深度，则写入", 5},
        {"GREATER_EQUAL，如果将要写入的像素的深度大于等于现在缓冲区内容的深度，则写入", 6},
        {"GREATER，如果将要写入的像素的深度大于现在缓冲区内容的深度，则写入", 7},
    };
    return table;
}

const TableIntProperty::Table& RenderTables::cullModes()
{
    static const TableIntProperty::Table table = {
        {"NONE，关闭硬件裁剪，即所有三角形都渲染，用于渲染双面材质或透明材质", 1},
        {"CLOCKWISE，所有从镜头看顺时针顺序的三角形被硬件剪裁掉", 2},
        {"ANTICLOCKWISE，裁剪掉逆时针顺序的三角形", 3},
    };
    return table;
}

const TableIntProperty::Table& RenderTables::manualCullModes()
{
    static const TableIntProperty::Table table = {{"NONE", 1}, {"BACK", 2}, {"FRONT", 3}};
    return table;
}

const TableIntProperty::Table& RenderTables::lightTypes()
{
    static const TableIntProperty::Table table = {
        {"POINT，点光源", 0}, {"DIRECTIONAL，方向光", 1}, {"SPOTLIGHT，聚光灯", 2}};
    return table;
}

const TableIntProperty::Table& RenderTables::shadingModes()
{
    static const TableIntProperty::Table table = {
        {"FLAT，无插值。每个平面的阴影由平面上第一个顶点的颜色决定。", 0},
        {"GOURAUD，平面上每个顶点的颜色采用线性插值。", 1},
        {"PHONG，在全平面上插入顶点法线向量，被用于决定每个像素的颜色。\r\n能够得到更加自然的光照效果，但是代价也相应更高，"
         "在高级应用中表现更好。并不是所有硬件都支持此属性。",
         2},
    };
    return table;
}

const TableIntProperty::Table& RenderTables::polygonModes()
{
    static const TableIntProperty::Table table = {
        {"POINTS，点模式，只画每个多边形的点", 1},
        {"WIREFRAME，线框模式，多边形只画外边框", 2},
        {"SOLID，实体模式，一般情况——填充多边形", 3},
    };
    return table;
}

const TableIntProperty::Table& RenderTables::fogModes()
{
    static const TableIntProperty::Table table = {
        {"NONE，没有雾", 0},
        {"LINEAR，线性雾，从 <FogStart> 开始到 <FogEnd> 结束的这一段距离有雾。", 3},
        {"EXP，雾以几何方式增加（fog = 1/e^（distance * density））, 使用浓度 <density> 参数控制。 ", 1},
        {"EXP2，雾以几何的二次方增加，更加快速（fog = 1/e^（distance * density）^2），使用浓度 <density> 参数控制。", 2},
    };
    return table;
}
} // namespace Ext
} // namespace Ogre
