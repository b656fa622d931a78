#include "engine/display/settings/DisplaySetting.h"

#include "engine/core/log/EngineLog.h"
#include "engine/core/log/LogManager.h"
#include "engine/core/settings/ConfigFile.h"
#include "engine/display/facade/DisplayLayer.h"
#include "engine/display/modelview/IModelViewAppearanceController.h"
#include "engine/display/modelview/ModelView.h"
#include "engine/display/modelview/ModelViewManager.h"
#include "engine/display/operator/Scene2DOperator.h"
#include "engine/display/renderer/RenderWindowOptions.h"
#include "engine/display/renderer/Renderer.h"
#include "engine/display/wrapper/ModelViewManagerWrapper.h"
#include "engine/effect/IEffectSystem.h"
#include "engine/environment/IPostEffectSystem.h"
#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/root/DrawUPSetting.h"
#include "engine/scene2d/layer/ILayer.h"
#include "engine/scene2d/layer/ILayerManager.h"
#include "engine/scene2d/renderer/Scene2DCanvasRenderer.h"
#include "engine/scene2d/scene/Scene2D.h"

#include <OgreCamera.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreShadowCameraSetupLiSPSM.h>
#include <OgreStringConverter.h>
#include <OgreTextureManager.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace Ogre
{
namespace
{
DisplaySetting* s_settings = nullptr;

// The merged renderer of the 2D operator's current scene; null without one.
Scene2DCanvasRenderer* currentSceneRenderer()
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    auto* scene2D = layer ? dynamic_cast<Scene2DOperator*>(layer->getScene2DOperator()) : nullptr;
    Scene2D* scene = scene2D ? scene2D->getScene() : nullptr;
    return scene ? scene->getSceneCanvasRenderer() : nullptr;
}

// Shows or hides the layers before the main layer (background: those that move with a
// parallax and are not merged) or after it (foreground) of the current 2D scene.
void showSceneLayers(bool background, bool visible)
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    auto* scene2D = layer ? dynamic_cast<Scene2DOperator*>(layer->getScene2DOperator()) : nullptr;
    Scene2D* scene = scene2D ? scene2D->getScene() : nullptr;
    ILayerManager* layers = scene ? scene->getLayerManager() : nullptr;
    if (!layers)
        return;
    ILayer* main = layers->getObjectLayer();
    bool beforeMain = true;
    for (ILayer* each : layers->getLayers())
    {
        if (each == main)
        {
            beforeMain = false;
            continue;
        }
        if (background != beforeMain)
            continue;
        if (background && (each->getParallaxFactor() == Vector2(1, 1) || layers->isLayerMerged(each)))
            continue;
        each->setVisible(visible);
    }
}

// Hands each character's appearance controller to the step.
template <class Step> void forEachAppearance(Step step)
{
    DisplayLayer* layer = DisplayLayer::getSingletonPtr();
    ModelViewManagerWrapper* characters = layer ? layer->getCharacters() : nullptr;
    if (!characters)
        return;
    for (const auto& entry : characters->getModelViewManager()->getModelViews())
        if (auto* look = entry.second ? dynamic_cast<IModelViewAppearanceController*>(
                                            entry.second->getController(MVC_APPEARANCE))
                                      : nullptr)
            step(*look);
}

enum Storage
{
    ST_REAL,
    ST_BOOL,
    ST_INT,
    ST_INT_FROM_REAL, // parsed as a real, stored truncated
    ST_NONE,
};

struct OptionRow
{
    const char* name;
    const char* type;
    Storage storage;
    double defaultValue;
    const char* caption;
    const char* description;
    bool marksPending;   // a change sets the pending-change flag
};

// The listed options in file order, then the one accepted by name only.
const OptionRow s_rows[DisplaySetting::OPTION_COUNT] = {
    {"Gamma", "float", ST_REAL, 0.5, "屏幕亮度", "屏幕亮度", false},
    {"EnabledRealWater", "bool", ST_BOOL, 0, "真实水", "开启真实水设置", false},
    {"EnabledRuntimeShadow", "bool", ST_BOOL, 0, "实时阴影", "开启实时阴影", false},
    {"EnabledRealShadow", "bool", ST_BOOL, 0, "真实阴影", "开启真实阴影", false},
    {"EnabledSpecular", "bool", ST_BOOL, 0, "高光", "开启实时高光", false},
    {"EnabledDeathEffect", "bool", ST_BOOL, 0, "死亡效果", "开启死亡效果", false},
    {"EnabledFullScreenFloodLight", "bool", ST_BOOL, 0, "全屏幕泛光", "开启全屏幕泛光效果", false},
    {"EnablePackedResource", "bool", ST_BOOL, 0, "使用打包的资源", "使用打包的资源", true},
    {"EnableScriptLibrary", "bool", ST_BOOL, 0, "使用打包的脚本", "使用打包的脚本", true},
    {"ModelDetail", "uint", ST_INT, 1, "模型细节级别", "模型细节级别", true},
    {"EnableSkyRender", "bool", ST_BOOL, 1, "是否开启天空渲染", "是否开启天空渲染", false},
    {"DefaultMovableTextSize", "float", ST_REAL, 0.5, "默认的头顶文字大小", "设置默认的头顶文字大小", true},
    {"MinMovableTextSize", "float", ST_REAL, 0.05, "最小的头顶文字大小", "设置最小的头顶文字大小", true},
    {"MaxMovableTextSize", "float", ST_REAL, 1.0, "最大的头顶文字大小", "设置最大的头顶文字大小", true},
    {"FadeOutStartDistance", "float", ST_REAL, 58, "淡出时开始的距离", "设置淡出时开始的距离", true},
    {"FadeOutEndDistance", "float", ST_REAL, 55, "淡出时结束的距离", "设置淡出时结束的距离", true},
    {"DisplayDistance", "float", ST_REAL, 0.5, "渲染距离", "地表物件的渲染距离", false},
    {"CameraNearClipDistance", "float", ST_REAL, 0.5, "近剪裁范围", "摄像机近剪裁平面距离", false},
    {"CameraFarClipDistance", "float", ST_REAL, 300, "远剪裁范围", "摄像机远剪裁平面距离", false},
    {"TerrainDetail", "uint", ST_INT, 1, "渲染细节", "地表的渲染细节程度", false},
    {"DefaultTextureFiltering", "uint", ST_INT, 1, "纹理过滤", "默认的纹理过滤方式", false},
    {"UseLightMap", "bool", ST_BOOL, 1, "光影贴图", "是否使用光影贴图", true},
    {"SoundDis", "float", ST_REAL, 45, "声音可听范围", "声音可听范围", false},
    {"LeftSoundVolume", "float", ST_INT_FROM_REAL, 75, "左边声音衰减", "左边声音衰减", false},
    {"RightSoundVolume", "float", ST_INT_FROM_REAL, 75, "右边声音衰减", "右边声音衰减", false},
    {"BackSoundVolume", "float", ST_INT_FROM_REAL, 65, "后边声音衰减", "后边声音衰减", false},
    {"LogDetail", "uint", ST_INT, 3, "日志记录级别", "Ogre的日志记录级别，默认是3最小记录，0是最详细记录", false},
    {"OnlyShowFPS", "uint", ST_BOOL, 0, "只显示FPS", "只显示FPS", false},
    {"EnableGlow", "uint", ST_BOOL, 0, "是否开启Glow", "是否开启Glow", false},
    {"EnableGodRay", "uint", ST_BOOL, 0, "是否开启体积光", "是否开启体积光", false},
    {"EnableDistortion", "uint", ST_BOOL, 0, "是否开启空间扭曲", "是否开启空间扭曲", false},
    {"NoPostLoad", "uint", ST_BOOL, 0, "不加载postload的资源",
     "不加载postload的资源，用来测试登陆场景中是否有缺失资源，默认为0", false},
    {"CharacterRTTDistance", "uint", ST_REAL, 2.0, "主角RTT摄像机距离主角的距离", "主角RTT摄像机距离主角的距离",
     false},
    {"DebugAITrack", "uint", ST_BOOL, 0, "是否显示AI平滑移动的轨迹线", "是否显示AI平滑移动的轨迹线", false},
    {"ShowModelViewCellID", "uint", ST_NONE, 0, "是否在所有ModelView头顶显示CellID", "是否在所有ModelView头顶显示CellID",
     false},
    {"EnabledContourEffect", "bool", ST_BOOL, 0, "透视效果", "开启透视效果", false},
    {"EnabledForegroundLayer", "bool", ST_BOOL, 1, "前景层", "开启前景层", false},
    {"EnabledBackgroundLayer", "bool", ST_BOOL, 1, "背景层", "开启背景层", false},
    {"EffectPoolSize", "uint", ST_INT, 100, "光效池大小", "设置光效池大小", false},
    {"EffectCacheTime", "float", ST_REAL, 10, "光效缓冲时间", "设置光效缓冲时间", false},
    {"ParticlePerfScale", "float", ST_REAL, 1.0, "粒子发射百分比", "粒子发射百分比", false},
    {"UseDrawUP", "bool", ST_BOOL, 0, "使用DrawUP方式渲染", "使用DrawUP方式渲染粒子、GUI、2D场景", false},
    {"ImageSilhouette", "bool", ST_BOOL, 0, "", "", false},
};

// applyAll's order.
const int s_applyOrder[] = {
    DisplaySetting::GAMMA, DisplaySetting::ENABLED_REAL_WATER, DisplaySetting::ENABLED_RUNTIME_SHADOW,
    DisplaySetting::ENABLED_REAL_SHADOW, DisplaySetting::ENABLED_CONTOUR_EFFECT,
    DisplaySetting::ENABLED_FOREGROUND_LAYER, DisplaySetting::ENABLED_BACKGROUND_LAYER,
    DisplaySetting::ENABLED_SPECULAR, DisplaySetting::ENABLED_DEATH_EFFECT,
    DisplaySetting::ENABLED_FULL_SCREEN_FLOOD_LIGHT, DisplaySetting::MODEL_DETAIL, DisplaySetting::DISPLAY_DISTANCE,
    DisplaySetting::CAMERA_FAR_CLIP_DISTANCE, DisplaySetting::CAMERA_NEAR_CLIP_DISTANCE,
    DisplaySetting::TERRAIN_DETAIL, DisplaySetting::DEFAULT_TEXTURE_FILTERING, DisplaySetting::EFFECT_POOL_SIZE,
    DisplaySetting::EFFECT_CACHE_TIME, DisplaySetting::PARTICLE_PERF_SCALE, DisplaySetting::USE_DRAW_UP,
    DisplaySetting::USE_LIGHT_MAP, DisplaySetting::ENABLE_GLOW, DisplaySetting::ENABLE_GOD_RAY,
    DisplaySetting::ENABLE_DISTORTION, DisplaySetting::IMAGE_SILHOUETTE,
};

const char* const s_antiAliasingNames[] = {"None", "Level 2", "Level 4", "Level 8", "Level 16"};

int findOption(const std::string& name)
{
    for (int i = 0; i < DisplaySetting::OPTION_COUNT; ++i)
        if (name == s_rows[i].name)
            return i;
    return -1;
}

RenderSystem* renderSystem()
{
    Root* root = Root::getSingletonPtr();
    return root ? root->getRenderSystem() : nullptr;
}

String currentOption(RenderSystem* rs, const String& name)
{
    const ConfigOptionMap& options = rs->getConfigOptions();
    auto found = options.find(name);
    return found == options.end() ? String() : found->second.currentValue;
}

void setRenderOption(RenderSystem* rs, const String& name, const String& value)
{
    const ConfigOptionMap& options = rs->getConfigOptions();
    if (options.find(name) == options.end())
    {
        engineLog(ENGINE_LOG_NORMAL, "[3D] DisplaySetting: the render system has no option " + name);
        return;
    }
    rs->setConfigOption(name, value);
}
} // namespace

const char* const DisplaySetting::FILE_NAME = "./config/Display.cfg";

DisplaySetting::DisplaySetting() : mFileName(FILE_NAME)
{
    for (int i = 0; i < OPTION_COUNT; ++i)
    {
        const double v = s_rows[i].defaultValue;
        mReal[i] = static_cast<float>(v);
        mBool[i] = v != 0.0;
        mInt[i] = static_cast<int>(v);
    }
    s_settings = this;
}

DisplaySetting::~DisplaySetting()
{
    if (s_settings == this)
        s_settings = nullptr;
}

DisplaySetting* DisplaySetting::getSingletonPtr()
{
    return s_settings;
}

void DisplaySetting::load()
{
    Ext::ConfigFile file;
    try
    {
        file.load(mFileName, "\t:=", true);
    }
    catch (const Exception&)
    {
        return; // no file: the defaults stand
    }
    for (auto& section : file.getSettingsBySection())
        for (auto& setting : section.second)
            setOption(setting.first, setting.second);
}

void DisplaySetting::save()
{
    std::ofstream out(mFileName, std::ios::binary | std::ios::trunc);
    if (!out)
    {
        engineLog(ENGINE_LOG_ERROR, "[3D] 写入配置文件失败：" + mFileName);
        return;
    }
    out << "[General]\n";
    std::vector<DisplaySettingProperty> options;
    listOptions(options);
    for (const DisplaySettingProperty& option : options)
        out << "#" << option.description << "\n" << option.name << "=" << getOption(option.name) << "\n";
}

void DisplaySetting::listOptions(std::vector<DisplaySettingProperty>& out)
{
    for (int i = 0; i < LISTED_COUNT; ++i)
    {
        DisplaySettingProperty p;
        p.name = s_rows[i].name;
        p.caption = s_rows[i].caption;
        const bool reversed = i == CAMERA_NEAR_CLIP_DISTANCE || i == SOUND_DIS;
        p.firstFlag = !reversed;
        p.secondFlag = reversed;
        p.type = s_rows[i].type;
        p.description = s_rows[i].description;
        out.push_back(p);
    }
}

bool DisplaySetting::setOption(const std::string& name, const std::string& value)
{
    const int i = findOption(name);
    if (i < 0)
        return false;
    switch (s_rows[i].storage)
    {
    case ST_REAL:
        if (i == GAMMA)
            setGamma(StringConverter::parseReal(value));
        else
            setReal(i, StringConverter::parseReal(value));
        break;
    case ST_BOOL:
        if (i == ONLY_SHOW_FPS)
            setOnlyShowFPS(StringConverter::parseBool(value));
        else
            setBool(i, StringConverter::parseBool(value));
        break;
    case ST_INT:
        setInt(i, StringConverter::parseInt(value));
        break;
    case ST_INT_FROM_REAL:
    {
        // The file is outside input: a real no int holds (or not a number) keeps the value.
        const double real = StringConverter::parseReal(value);
        if (!(real > -2147483649.0 && real < 2147483648.0))
        {
            engineLog(ENGINE_LOG_ERROR, "[3D] DisplaySetting: " + name + " = " + value + " is out of range, kept");
            return false;
        }
        setInt(i, static_cast<int>(real));
        break;
    }
    case ST_NONE:
        break;
    }
    // Every stored option answers true; only unknown names (and the one listed option that
    // stores nothing) answer false.
    return s_rows[i].storage != ST_NONE;
}

std::string DisplaySetting::getOption(const std::string& name)
{
    const int i = findOption(name);
    if (i < 0 || i == IMAGE_SILHOUETTE)
        return std::string();
    switch (s_rows[i].storage)
    {
    case ST_REAL:
        return StringConverter::toString(mReal[i]);
    case ST_BOOL:
        return mBool[i] ? "true" : "false";
    case ST_INT:
    case ST_INT_FROM_REAL:
        return StringConverter::toString(mInt[i]);
    case ST_NONE:
        break;
    }
    return std::string();
}

void DisplaySetting::setGamma(float value)
{
    setReal(GAMMA, value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value));
}

void DisplaySetting::setBool(int option, bool value)
{
    mBool[option] = value;
    if (s_rows[option].marksPending)
        mPendingChange = true;
    if (mApplied)
        applyEffect(option);
}

void DisplaySetting::setReal(int option, float value)
{
    mReal[option] = value;
    if (s_rows[option].marksPending)
        mPendingChange = true;
    if (mApplied)
        applyEffect(option);
}

void DisplaySetting::setInt(int option, int value)
{
    mInt[option] = value;
    if (s_rows[option].marksPending)
        mPendingChange = true;
    if (mApplied)
        applyEffect(option);
}

void DisplaySetting::getSoundVolumes(int& left, int& right, int& back)
{
    left = mInt[LEFT_SOUND_VOLUME];
    right = mInt[RIGHT_SOUND_VOLUME];
    back = mInt[BACK_SOUND_VOLUME];
}

void DisplaySetting::setVector(float x, float y, float z)
{
    mVector[0] = x;
    mVector[1] = y;
    mVector[2] = z;
}

void DisplaySetting::getVector(float& x, float& y, float& z)
{
    x = mVector[0];
    y = mVector[1];
    z = mVector[2];
}

void DisplaySetting::switchPostEffect(int number, bool on)
{
    IPostEffectSystem* effects = IPostEffectSystem::getSingletonPtr();
    Renderer* renderer = Renderer::getSingletonPtr();
    if (effects && renderer)
        effects->switchEffect(renderer->getViewport(), number, on);
}

void DisplaySetting::applyEffect(int option)
{
    Renderer* renderer = Renderer::getSingletonPtr();
    IPostEffectSystem* effects = IPostEffectSystem::getSingletonPtr();
    IEffectSystem* effectSystem = IEffectSystem::getSingletonPtr();
    switch (option)
    {
    case GAMMA:
        switchPostEffect(12, mReal[GAMMA] != 0.5f);
        if (effects && mReal[GAMMA] != 0.5f)
            effects->setParameter(12, mReal[GAMMA]);
        break;
    case ENABLED_RUNTIME_SHADOW:
    {
        if (Scene2DCanvasRenderer* scene = currentSceneRenderer())
            scene->setEffectFlag(mBool[option], Scene2DCanvasRenderer::EFFECT_SHADOWS);
        // The scene draws the ground shadows then; the characters cast none of their own.
        const bool off = mBool[option];
        forEachAppearance([off](IModelViewAppearanceController& look) { look.setShadow(!off, !off, false); });
        break;
    }
    case ENABLED_CONTOUR_EFFECT:
        if (Scene2DCanvasRenderer* scene = currentSceneRenderer())
            scene->setEffectFlag(mBool[option], Scene2DCanvasRenderer::EFFECT_SEE_THROUGH);
        break;
    case ENABLED_REAL_SHADOW:
        applyShadowLight();
        forEachAppearance([](IModelViewAppearanceController& look) { look.applyShadowSettings(look.isShadowVisible()); });
        break;
    case ENABLED_DEATH_EFFECT:
        switchPostEffect(0, mBool[option]);
        break;
    case ENABLED_FULL_SCREEN_FLOOD_LIGHT:
        switchPostEffect(2, mBool[option]);
        break;
    case ENABLE_GLOW:
        switchPostEffect(3, mBool[option]);
        if (effects)
            effects->setParameter(3, 0.5f);
        break;
    case ENABLE_GOD_RAY:
        switchPostEffect(8, mBool[option]);
        if (effects)
            effects->setParameter(8, 60.0f, 150.0f, 60.0f);
        break;
    case ENABLE_DISTORTION:
        // The camera shake follows distortion once the camera controllers exist.
        switchPostEffect(4, mBool[option]);
        switchPostEffect(5, mBool[option]);
        break;
    case IMAGE_SILHOUETTE:
        switchPostEffect(14, mBool[option]);
        break;
    case CAMERA_NEAR_CLIP_DISTANCE:
        if (renderer && renderer->getCamera())
            renderer->getCamera()->setNearClipDistance(mReal[option]);
        break;
    case CAMERA_FAR_CLIP_DISTANCE:
        if (renderer && renderer->getCamera())
            renderer->getCamera()->setFarClipDistance(mReal[option]);
        break;
    case DEFAULT_TEXTURE_FILTERING:
        // OGRE's material manager hands the filtering to the texture manager's default sampler.
        if (MaterialManager* materials = MaterialManager::getSingletonPtr();
            materials && TextureManager::getSingletonPtr())
        {
            static const TextureFilterOptions filters[] = {TFO_NONE, TFO_BILINEAR, TFO_TRILINEAR, TFO_ANISOTROPIC};
            const int f = mInt[option];
            if (f >= 0 && f <= 3)
                materials->setDefaultTextureFiltering(filters[f]);
        }
        break;
    case EFFECT_POOL_SIZE:
        if (effectSystem)
            effectSystem->setPoolSize(mInt[option]);
        break;
    case EFFECT_CACHE_TIME:
        if (effectSystem)
            effectSystem->setPoolCacheTime(mReal[option]);
        break;
    case PARTICLE_PERF_SCALE:
        if (effectSystem)
            effectSystem->setParticleEmissionScale(mReal[option]);
        break;
    case USE_DRAW_UP:
        if (DrawUPSetting* drawUP = DrawUPSetting::getSingletonPtr())
            drawUP->setUseDrawUP(mBool[option]);
        break;
    case ENABLED_FOREGROUND_LAYER:
        showSceneLayers(false, mBool[option]);
        break;
    case ENABLED_BACKGROUND_LAYER:
        showSceneLayers(true, mBool[option]);
        break;
    default:
        // The rest is only stored.
        break;
    }
}

void DisplaySetting::applyShadowLight()
{
    Renderer* renderer = Renderer::getSingletonPtr();
    SceneManager* scene = renderer ? renderer->getSceneManager() : nullptr;
    if (!scene)
        return;
    if (mBool[ENABLED_REAL_SHADOW])
    {
        Light* light = scene->hasLight("ShadowLight") ? scene->getLight("ShadowLight") : scene->createLight("ShadowLight");
        light->setType(Light::LT_SPOTLIGHT);
        light->setPosition(Vector3::ZERO);
        light->setDirection(Vector3(1, -1, 0).normalisedCopy());
        light->setSpotlightRange(Degree(50), Degree(51), 1.0f);
        light->setVisible(true);
        auto* setup = new LiSPSMShadowCameraSetup;
        setup->setOptimalAdjustFactor(0.1f);
        setup->setUseSimpleOptimalAdjust(true);
        scene->setShadowCameraSetup(ShadowCameraSetupPtr(setup));
        scene->setShadowTechnique(SHADOWTYPE_TEXTURE_MODULATIVE);
        scene->setShadowColour(ColourValue(0.5f, 0.5f, 0.5f, 1.0f));
        scene->setShadowTextureSettings(1024, 1, PF_X8R8G8B8);
        scene->setShadowTextureFadeStart(0.8f);
        scene->setShadowTextureFadeEnd(0.9f);
        scene->setShadowFarDistance(50.0f);
    }
    else
    {
        if (scene->hasLight("ShadowLight"))
            scene->getLight("ShadowLight")->setVisible(false);
        scene->setShadowTechnique(SHADOWTYPE_NONE);
    }
}

bool DisplaySetting::applyAll()
{
    mApplied = true;
    mApplying = true;
    for (int option : s_applyOrder)
        applyEffect(option);
    mApplying = false;
    mPendingChange = false;
    return true;
}

std::string DisplaySetting::antiAliasingName(int index)
{
    return index >= 0 && index <= 4 ? s_antiAliasingNames[index] : s_antiAliasingNames[0];
}

void DisplaySetting::readRenderConfig()
{
    if (mConfigRead)
        return;
    RenderSystem* rs = renderSystem();
    if (!rs)
        return;
    const String aa = currentOption(rs, "Anti aliasing");
    mAntiAliasing = 0;
    for (int i = 1; i <= 4; ++i)
        if (aa == s_antiAliasingNames[i])
            mAntiAliasing = i;
    mVSync = currentOption(rs, "VSync") == "Yes";
    mFullScreen = currentOption(rs, "Full Screen") == "Yes";
    VideoModeText mode;
    if (parseVideoMode(currentOption(rs, "Video Mode"), mode))
    {
        mColour32 = mode.depth != "16";
        if (mode.width && mode.height)
        {
            mWidth = mode.width;
            mHeight = mode.height;
        }
    }
    mBorder = currentOption(rs, "Border") != "None";
    mConfigRead = true;
}

void DisplaySetting::writeRenderConfig()
{
    RenderSystem* rs = renderSystem();
    if (!mConfigRead || !rs)
        return;
    setRenderOption(rs, "Video Mode", videoModeText(mWidth, mHeight, mColour32 ? "32" : "16"));
    setRenderOption(rs, "Anti aliasing", antiAliasingName(mAntiAliasing));
    setRenderOption(rs, "VSync", mVSync ? "Yes" : "No");
    setRenderOption(rs, "Full Screen", mFullScreen ? "Yes" : "No");
    setRenderOption(rs, "Border", mBorder ? "Normal" : "None");
    Root::getSingleton().saveConfig();
}

void DisplaySetting::getVideoModes(DisplayResolutionList& out)
{
    out.clear();
    if (RenderSystem* rs = renderSystem())
        out = listVideoModes(rs->getConfigOptions());
}

void DisplaySetting::setVideoMode(const DisplayVideoMode& mode)
{
    readRenderConfig();
    if (!mApplied || mode.width < 800 || mode.height < 600)
        return;
    unsigned width = mode.width;
    unsigned height = mode.height;
    if (mode.fullScreen)
        if (RenderSystem* rs = renderSystem())
            bestVideoMode(rs->getConfigOptions(), width, height);
    mWidth = width;
    mHeight = height;
    mFullScreenChanged = mode.fullScreen != mFullScreen;
    mFullScreen = mode.fullScreen;
}

bool DisplaySetting::isFullScreen()
{
    readRenderConfig();
    return mFullScreen;
}

void DisplaySetting::setResolution(std::uint16_t width, std::uint16_t height)
{
    readRenderConfig();
    if (width >= 800 && height >= 600)
    {
        mWidth = width;
        mHeight = height;
    }
}

void DisplaySetting::getResolution(std::uint16_t& width, std::uint16_t& height)
{
    readRenderConfig();
    width = static_cast<std::uint16_t>(mWidth);
    height = static_cast<std::uint16_t>(mHeight);
}

void DisplaySetting::getAntiAliasingLevels(std::vector<int>& out)
{
    out.clear();
    out.push_back(0);
    RenderSystem* rs = renderSystem();
    if (!rs)
        return;
    auto found = rs->getConfigOptions().find("Anti aliasing");
    if (found == rs->getConfigOptions().end())
        return;
    for (const String& value : found->second.possibleValues)
        for (int i = 1; i <= 4; ++i)
            if (value == s_antiAliasingNames[i])
                out.push_back(i);
}

void DisplaySetting::setAntiAliasing(int index)
{
    readRenderConfig();
    if (mApplied && index >= 0 && index <= 4)
        mAntiAliasing = index;
}

int DisplaySetting::getAntiAliasing()
{
    readRenderConfig();
    return mAntiAliasing;
}

void DisplaySetting::setVSync(bool value)
{
    readRenderConfig();
    if (mApplied)
        mVSync = value;
}

bool DisplaySetting::getVSync()
{
    readRenderConfig();
    return mVSync;
}

void DisplaySetting::setColour32(bool value)
{
    readRenderConfig();
    if (mApplied)
        mColour32 = value;
}

bool DisplaySetting::getColour32()
{
    readRenderConfig();
    return mColour32;
}

void DisplaySetting::setBorder(bool value)
{
    readRenderConfig();
    mBorder = value;
}

void DisplaySetting::switchWindow(bool fullScreen, unsigned width, unsigned height)
{
    if (Renderer* renderer = Renderer::getSingletonPtr())
        renderer->switchWindow(fullScreen, width, height);
}

void DisplaySetting::applyVideoMode()
{
    readRenderConfig();
    Renderer* renderer = Renderer::getSingletonPtr();
    DisplayOptionList options;
    if (!mFullScreenChanged || mFullScreen)
    {
        writeRenderConfig();
        switchWindow(mFullScreen, mWidth, mHeight);
        fillOptions(options);
        if (renderer)
            renderer->createRenderWindow(&options);
        mPendingRestore = false;
    }
    else
    {
        // Leaving full screen: the desktop mode comes back first, then the small window,
        // and the wanted size on the next frame.
        const bool border = mBorder;
        mFullScreen = true;
        mBorder = false;
        writeRenderConfig();
        fillOptions(options);
        if (renderer)
            renderer->createRenderWindow(&options);
        mBorder = border;
        mFullScreen = false;
        writeRenderConfig();
        switchWindow(false, 640, 480);
        mPendingRestore = true;
    }
    mFullScreenChanged = false;
    if (RenderSystem* rs = renderSystem())
    {
        engineLog(ENGINE_LOG_NORMAL, "RenderSystem Config");
        engineLog(ENGINE_LOG_NORMAL, "-------------------");
        for (const auto& option : rs->getConfigOptions())
            engineLog(ENGINE_LOG_NORMAL, option.first + ": " + option.second.currentValue);
    }
}

void DisplaySetting::update()
{
    if (!mPendingRestore)
        return;
    switchWindow(mFullScreen, mWidth, mHeight);
    DisplayOptionList options;
    fillOptions(options);
    if (Renderer* renderer = Renderer::getSingletonPtr())
        renderer->createRenderWindow(&options);
    mPendingRestore = false;
}

void DisplaySetting::fillOptions(DisplayOptionList& options)
{
    readRenderConfig();
    options["MipmapBias"] = StringConverter::toString(Ext::MaterialManagerSettings::getDefaultMipmapBias());
    if (TextureManager* textures = TextureManager::getSingletonPtr())
        options["NumMipmaps"] = StringConverter::toString(static_cast<int>(textures->getDefaultNumMipmaps()));
    options["RenderSystem"] = GL_RENDER_SYSTEM_NAME;
    options["Anti aliasing"] = antiAliasingName(mAntiAliasing);
    options["Allow NVPerfHUD"] = "No";
    options["Border"] = mBorder ? "Normal" : "None";
    options["Floating-point mode"] = "Fastest";
    options["Full Screen"] = mFullScreen ? "true" : "false";
    options["GBuffer"] = "No";
    options["VSync"] = mVSync ? "Yes" : "No";
    options["Video Mode"] = videoModeText(mWidth, mHeight, mColour32 ? "32" : "16");
    std::vector<DisplaySettingProperty> listed;
    listOptions(listed);
    for (const DisplaySettingProperty& option : listed)
        options[option.name] = getOption(option.name);
}

void DisplaySetting::applyOptions(const DisplayOptionList& options)
{
    auto value = [&options](const char* key) -> const std::string* {
        auto found = options.find(key);
        return found == options.end() ? nullptr : &found->second;
    };
    if (const std::string* bias = value("MipmapBias"))
        Ext::MaterialManagerSettings::setDefaultMipmapBias(StringConverter::parseReal(*bias));
    if (const std::string* mips = value("NumMipmaps"))
        if (TextureManager* textures = TextureManager::getSingletonPtr())
            textures->setDefaultNumMipmaps(StringConverter::parseInt(*mips));
    const std::string* system = value("RenderSystem");
    if (system && *system == GL_RENDER_SYSTEM_NAME)
    {
        if (const std::string* aa = value("Anti aliasing"))
            for (int i = 0; i <= 4; ++i)
                if (*aa == s_antiAliasingNames[i])
                    mAntiAliasing = i;
        if (const std::string* border = value("Border"))
            mBorder = *border != "None";
        if (const std::string* full = value("Full Screen"))
        {
            const bool fullScreen = StringConverter::parseBool(*full);
            if (fullScreen != mFullScreen)
                mFullScreenChanged = true;
            mFullScreen = fullScreen;
        }
        if (const std::string* vsync = value("VSync"))
            mVSync = *vsync == "Yes";
        if (const std::string* text = value("Video Mode"))
        {
            VideoModeText mode;
            parseVideoMode(*text, mode);
            mWidth = mode.width;
            mHeight = mode.height;
            if (mode.depth == "32")
                mColour32 = true;
            else if (mode.depth == "16")
                mColour32 = false;
        }
    }
    for (const auto& entry : options)
        setOption(entry.first, entry.second);
    writeRenderConfig();
}

void DisplaySetting::setExceptionFileSettings(int mode, const std::string& folder, const std::string& prefix)
{
    mExceptionMode = mode;
    mExceptionFolder = folder;
    mExceptionPrefix = prefix;
    if (Ext::LogManager* logs = Ext::LogManager::getEngineSingletonPtr())
    {
        logs->setDumpDirectory(folder);
        logs->setDumpName(prefix);
    }
}
} // namespace Ogre
