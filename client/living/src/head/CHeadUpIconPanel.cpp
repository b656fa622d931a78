#include "client/living/head/CHeadUpIconPanel.h"

#include "HeadElements.h"
#include "client/living/head/HeadPanelEnv.h"
#include "engine/canvas/overlay/PanelOverlayElement.h"

namespace
{
struct IconRow
{
    std::int32_t kind;
    const char* texture;
    float size;
};

const IconRow kIcons[] = {
    {5, "UI_biaoshi_zhandoubiaoshi.dds", 32},
    {6, "UI_biaoshi_guanzhan.dds", 32},
    {7, "UI_biaoshi_paimaishi.dds", 64},
    {8, "UI_biaoshi_zhuangbeishang.dds", 64},
    {9, "UI_biaoshi_chushi.dds", 64},
    {10, "UI_biaoshi_lvdianlaoban.dds", 64},
    {11, "UI_biaoshi_chongwushang.dds", 64},
    {12, "UI_biaoshi_yunyoushangren.dds", 64},
    {13, "UI_biaoshi_gangkoujiaotongguanli.dds", 64},
    {14, "UI_biaoshi_qianzhuangbiaoshi.dds", 64},
    {15, "UI_biaoshi_zhandoubiaoshi.dds", 64},
    {16, "UI_biaoshi_aixinshangren.dds", 64},
    {17, "UI_biaoshi_shuijingshangren.dds", 64},
    {18, "UI_biaoshi_daoshi_doushi.dds", 64},
    {19, "UI_biaoshi_daoshi_jianshi.dds", 64},
    {20, "UI_biaoshi_daoshi_sheshou.dds", 64},
    {21, "UI_biaoshi_daoshi_jisi.dds", 64},
    {22, "UI_biaoshi_jinengshu.dds", 64},
    {23, "UI_biaoshi_expnpc.dds", 64},
};
} // namespace

const char* CHeadUpIconPanel::textureOf(std::int32_t kind, float* size)
{
    for (const IconRow& row : kIcons)
        if (row.kind == kind)
        {
            if (size)
                *size = row.size;
            return row.texture;
        }
    return "";
}

CHeadUpIconPanel::CHeadUpIconPanel(Ogre::IModelViewWrapper* modelView, std::int32_t kind)
    : CAnimation(modelView)
{
    Ogre::PanelOverlayElement* panel = HeadElements::makePanel("HeadUpIconPanel");
    if (!panel)
        return;
    float size = 0.0f;
    const char* texture = textureOf(kind, &size);
    if (*texture)
    {
        panel->setTextureName(Ogre::TOgreName(texture));
        panel->setDimensions(size, size);
    }
    HeadPanelEnv::addToRoot(panel);
    m_anchor = panel;
}

void CHeadUpIconPanel::setScreenPosition(float x, float y)
{
    float px = 0.0f, py = 0.0f;
    if (!m_anchor || !toPixels(x, y, px, py))
        return;
    const float w = m_anchor->getUnitWidth();
    float left = px - w / 2.0f;
    if (m_placementFlag1 && m_placementFlag2)
        left = px;
    else if (m_placementFlag1 || m_placementFlag2)
        left = px - w / 5.0f;
    m_anchor->setPosition(left, py - m_anchor->getUnitHeight());
}
