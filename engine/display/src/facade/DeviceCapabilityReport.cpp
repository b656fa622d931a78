#include "engine/display/facade/DeviceCapabilityReport.h"

#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>

#include <cstdlib>

namespace Ogre
{
namespace
{
int majorOf(const std::string& profile)
{
    // "vs_x_x": the digit at position 3.
    return profile.size() >= 6 ? std::atoi(profile.substr(3, 1).c_str()) : 0;
}
} // namespace

int getDeviceCapabilityReport(const DeviceCapabilities& caps, std::string& text)
{
    const int vsMajor = majorOf(caps.vertexProfile);
    const int psMajor = majorOf(caps.fragmentProfile);
    const bool basic = (vsMajor >= 3 && psMajor >= 2 && caps.textureUnits >= 6) || caps.textureUnits >= 4;
    const bool dxt = (caps.flags & CAPS_TEXTURE_COMPRESSION) && (caps.flags & CAPS_TEXTURE_COMPRESSION_DXT);
    if (!basic || !dxt)
    {
        text = "您的显卡不支持：";
        if (!dxt)
            text += "DXT纹理压缩";
        if (vsMajor < 2 || psMajor < 2)
            text += "、Shader Model 2.0";
        if (caps.textureUnits < 4)
            text += "、多于4个纹理单元同时运算";
        text += "等基本功能，游戏可能无法正常运行。";
        return 2;
    }
    const bool texture3D = caps.flags & CAPS_TEXTURE_3D;
    const bool occlusion = caps.flags & CAPS_HWOCCLUSION;
    const bool index32 = caps.flags & CAPS_32BIT_INDEX;
    if (!texture3D || !occlusion || !index32)
    {
        text = "您的显卡不支持：";
        if (!texture3D)
            text += "3D 纹理、";
        if (!occlusion)
            text += "硬件遮挡查询、";
        if (!index32)
            text += "32位硬件顶点索引";
        text += "等技术，您可以正常运行游戏，但无法体验一些新的效果。";
        return 1;
    }
    text = "您的显卡支持所有特性，可完美运行游戏。";
    return 0;
}

DeviceCapabilities currentDeviceCapabilities()
{
    DeviceCapabilities caps;
    Root* root = Root::getSingletonPtr();
    RenderSystem* rs = root ? root->getRenderSystem() : nullptr;
    const RenderSystemCapabilities* rc = rs ? rs->getCapabilities() : nullptr;
    if (!rc)
        return caps;
    caps.textureUnits = rc->getNumTextureUnits();
    if (rc->hasCapability(RSC_TEXTURE_COMPRESSION))
        caps.flags |= CAPS_TEXTURE_COMPRESSION;
    if (rc->hasCapability(RSC_TEXTURE_COMPRESSION_DXT))
        caps.flags |= CAPS_TEXTURE_COMPRESSION_DXT;
    if (rc->hasCapability(RSC_HWOCCLUSION))
        caps.flags |= CAPS_HWOCCLUSION;
    if (rc->hasCapability(RSC_TEXTURE_3D))
        caps.flags |= CAPS_TEXTURE_3D;
    if (rc->hasCapability(RSC_32BIT_INDEX))
        caps.flags |= CAPS_32BIT_INDEX;
    // GLSL counts as shader model 2.
    const bool glsl = rc->isShaderProfileSupported("glsl");
    caps.vertexProfile = glsl ? "vs_2_0" : "";
    caps.fragmentProfile = glsl ? "ps_2_0" : "";
    return caps;
}
} // namespace Ogre
