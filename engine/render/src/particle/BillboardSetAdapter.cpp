#include "engine/render/particle/BillboardSetAdapter.h"

#include "engine/core/proptype/BoolProperty.h"
#include "engine/core/proptype/RealProperty.h"
#include "engine/core/proptype/Vector3Property.h"
#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/particle/BillboardSet.h"
#include "engine/render/reflect/AdapterTable.h"
#include "engine/render/reflect/RenderPropertySetBuilder.h"

#include <OgreBillboardSet.h>
#include <OgreMaterial.h>
#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>

namespace Ogre
{
namespace Ext
{
namespace
{
const TableIntProperty::Table& billboardTypes()
{
    static const TableIntProperty::Table table = {
        {"POINT,默认排列", 0},
        {"ORIENTED_COMMON,粒子面向一个共同的固定的方向向量（参看common_direction），即它们的局部Y轴。公告板只围绕这个轴旋转，给粒子一些方向感。利于暴风雨，流星等粒子按一个方向移动的效果——较oriented_self（见下面）略快。",
         1},
        {"ORIENTED_SELF,粒子面向它们自己的方向向量，即它们的局部Y轴。隨着粒子改变方向，公告板也重定向它自己面向这个方向。利于激光射线，焰火，以及其它的按其自己的方向行进的粒子。 ",
         2},
        {"PERPENDICULAR_COMMON,粒子垂直于一个共同的固定的方向向量（参看common_direction），即它们的局部Z轴和它们的局部Y轴共同确定的平面，有共同的方向和向上的向量（参看common_up_vector）。公告板从未旋转至面向摄像机，你可能使用双面材质以便确保粒子不会被背面包含。利于光环，圆环等粒子将垂直于地面的效果——较perpendicular_self（见下面）略快。",
         3},
        {"PERPENDICULAR_SELF,粒子垂直于它们自己的方向向量，即它们的Z轴和Y轴共同确定的平面，有它们自己的方向向量和共同的向上向量（参见common_up_vector）。公告板从未旋转至面向摄像机，你可能使用双面材质以便确保粒子不会被背面包含。利于圆环堆等粒子将垂直于它们的行进方向的效果。 ",
         4},
    };
    return table;
}

const TableIntProperty::Table& originTypes()
{
    static const TableIntProperty::Table table = {
        {"TOP_LEFT", 0},    {"TOP_CENTER", 1},    {"TOP_RIGHT", 2},    {"CENTER_LEFT", 3},    {"CENTER", 4},
        {"CENTER_RIGHT", 5}, {"BOTTOM_LEFT", 6}, {"BOTTOM_CENTER", 7}, {"BOTTOM_RIGHT", 8},
    };
    return table;
}

const TableIntProperty::Table& rotationTypes()
{
    static const TableIntProperty::Table table = {
        {"VERTEX,公告板粒子将依据粒子旋转规则绕它们面向的方向旋转它们的顶点。旋转顶点满足纹理角完全匹配公告板角，因此有上面提及的优点，但是需要花费较多的时间以生成顶点。 ",
         0},
        {"TEXCOORD,公告板粒子将依据粒子旋转规则旋转纹理坐标。旋转纹理坐标比旋转顶点更快，但是有上面提及的一些缺点。 ", 1},
    };
    return table;
}

bool pointSpritesSupported()
{
    Root* root = Root::getSingletonPtr();
    RenderSystem* system = root ? root->getRenderSystem() : nullptr;
    const RenderSystemCapabilities* caps = system ? system->getCapabilities() : nullptr;
    return caps && caps->hasCapability(RSC_POINT_SPRITES);
}
} // namespace

BillboardSetAdapter::BillboardSetAdapter(Ogre::BillboardSet* target) : MovableObjectAdapter(target) {}

Ogre::BillboardSet& BillboardSetAdapter::getSet() const
{
    return *static_cast<Ogre::BillboardSet*>(static_cast<MovableObject*>(mTarget));
}

BillboardSetAdapter* BillboardSetAdapter::of(Ogre::BillboardSet* target)
{
    if (!target)
        return nullptr;
    RenderObjectAdapter* known = AdapterTable::find(static_cast<MovableObject*>(target));
    if (known && !BillboardSetAdapter::castFrom(known))
        AdapterTable::drop(static_cast<MovableObject*>(target));
    return static_cast<BillboardSetAdapter*>(AdapterTable::obtain(
        static_cast<MovableObject*>(target), nullptr, [target] { return new BillboardSetAdapter(target); }));
}

void BillboardSetAdapter::createPropertySet()
{
    using A = BillboardSetAdapter;
    RenderPropertySetBuilder<A> b("BillboardSet", "MovableObject");
    b.reference("Material",
                "设置这个系统中的全体粒子将要使用的材质。此系统中的全部粒子使用相同的材质，尽管每一个粒子可以通过使用它自己的颜色属性为材质附加颜色。 ",
                [](A& a) -> OgreObject* { return MaterialAdapter::of(a.getSet().getMaterial().get()); },
                Property::PF_TRANSIENT);
    b.table("BillboardType",
            "这实际上是'公告板'粒子渲染器（默认）的一个属性，同时也是通过在系统声明中直接声明的方法给粒子渲染器传递属性的一个示例。使用默认渲染器的粒子被用公告板进行渲染，即由2个旋转到面向指定方向的三角形组成的矩形构成的平面。但是，定向一个公告板有不止一种方法。传统方法是公告板直接面对摄像机：这也是默认的方法。但是，这种安排只是对于表现像光晕一样的模糊的球状物看上去还算可以。对于更多的诸如激光射线这样的线性效果，事实上你想要粒子有其自己的方向。 ",
            billboardTypes(), [](A& a) { return std::int32_t(a.getSet().getBillboardType()); },
            [](A& a, const std::int32_t& v) { a.getSet().setBillboardType(BillboardType(v)); });
    b.table("OriginType", "指定所有公告板粒子的起始点，控制公告板粒子的出现位置。 ", originTypes(),
            [](A& a) { return std::int32_t(a.getSet().getBillboardOrigin()); },
            [](A& a, const std::int32_t& v) { a.getSet().setBillboardOrigin(BillboardOrigin(v)); });
    b.table("RotationType",
            "默认情况下，公告板粒子会根据粒子旋转去旋转纹理坐标。但是旋转纹理坐标有一些缺点，例如，纹理的四角会在旋转后丢失，而当使用折叠地址模式或者子纹理采样时，公告板的四角会被不想要的纹理区域填充。这个设置允许你指定其它的旋转类型。",
            rotationTypes(), [](A& a) { return std::int32_t(a.getSet().getBillboardRotationType()); },
            [](A& a, const std::int32_t& v) { a.getSet().setBillboardRotationType(BillboardRotationType(v)); });
    b.value<Vector3Property, Vector3>(
        "CommonDirection",
        "如果billboard_type被设置为oriented_common或者perpendicular_common才需要，这个向量是用于定位系统中所有粒子的共用向量。 ",
        [](A& a) { return a.getSet().getCommonDirection(); },
        [](A& a, const Vector3& v) { a.getSet().setCommonDirection(v); });
    b.value<Vector3Property, Vector3>(
        "CommonUpVector",
        "如果billboard_type被设置为perpendicular_self或者perpendicular_common才需要，这个向量是用于定位系统中所有粒子的共用向上向量。 ",
        [](A& a) { return a.getSet().getCommonUpVector(); },
        [](A& a, const Vector3& v) { a.getSet().setCommonUpVector(v); });
    // Without point sprites the set keeps drawing quads; OGRE rebuilds its buffers for
    // the layout it draws with.
    b.value<BoolProperty, bool>("PointRendering", "是否使用点精灵渲染",
                                [](A& a) { return a.getSet().isPointRenderingEnabled(); },
                                [](A& a, const bool& v) { a.getSet().setPointRenderingEnabled(v && pointSpritesSupported()); });
    b.value<BoolProperty, bool>(
        "AccurateFacing",
        "设置与否关系到公告板区域将使用一个有些慢但更精确的计算使公告板面向摄像机。默认使用摄像机方向，这样更快，但同时意味着，当你旋转摄像机时，公告板不会保持相同的方向。'accurate_facing true'选项基于从每一个公告板到摄像机的向量进行计算，即意味着即使摄像机旋转方向也是一致的。 ",
        [](A& a) { return a.getSet().getUseAccurateFacing(); },
        [](A& a, const bool& v) { a.getSet().setUseAccurateFacing(v); });
    b.value<BoolProperty, bool>("WorldSpace", "WorldSpace",
                                [](A& a) { return a.getSet().getBillboardsInWorldSpace(); }, nullptr,
                                Property::PF_OUTPUT);
    b.value<RealProperty, float>(
        "RenderOffset", "设置粒子的渲染偏移值（大于零，表示增加粒子到相机的距离，否则相反）",
        [](A& a) {
            auto* set = dynamic_cast<Ext::BillboardSet*>(&a.getSet());
            return set ? set->getRenderOffset() : 0.0f;
        },
        [](A& a, const float& v) {
            if (auto* set = dynamic_cast<Ext::BillboardSet*>(&a.getSet()))
                set->setRenderOffset(v);
            else
                engineLog(ENGINE_LOG_NORMAL, "BillboardSet [" + a.getSet().getName() + "] of OGRE's own keeps no render offset");
        });
    b.registerSet();
}
} // namespace Ext
} // namespace Ogre
