#pragma once
#include "engine/display/settings/IDisplaySetting.h"

namespace Ogre
{
// The graphics options of "./config/Display.cfg". Until applyAll has run, setters only
// store; afterwards each change reaches the engine system it concerns (systems not built
// yet are skipped).
class DisplaySetting : public IDisplaySetting
{
public:
    static const char* const FILE_NAME; // "./config/Display.cfg"

    enum Option
    {
        GAMMA,
        ENABLED_REAL_WATER,
        ENABLED_RUNTIME_SHADOW,
        ENABLED_REAL_SHADOW,
        ENABLED_SPECULAR,
        ENABLED_DEATH_EFFECT,
        ENABLED_FULL_SCREEN_FLOOD_LIGHT,
        ENABLE_PACKED_RESOURCE,
        ENABLE_SCRIPT_LIBRARY,
        MODEL_DETAIL,
        ENABLE_SKY_RENDER,
        DEFAULT_MOVABLE_TEXT_SIZE,
        MIN_MOVABLE_TEXT_SIZE,
        MAX_MOVABLE_TEXT_SIZE,
        FADE_OUT_START_DISTANCE,
        FADE_OUT_END_DISTANCE,
        DISPLAY_DISTANCE,
        CAMERA_NEAR_CLIP_DISTANCE,
        CAMERA_FAR_CLIP_DISTANCE,
        TERRAIN_DETAIL,
        DEFAULT_TEXTURE_FILTERING,
        USE_LIGHT_MAP,
        SOUND_DIS,
        LEFT_SOUND_VOLUME,
        RIGHT_SOUND_VOLUME,
        BACK_SOUND_VOLUME,
        LOG_DETAIL,
        ONLY_SHOW_FPS,
        ENABLE_GLOW,
        ENABLE_GOD_RAY,
        ENABLE_DISTORTION,
        NO_POST_LOAD,
        CHARACTER_RTT_DISTANCE,
        DEBUG_AI_TRACK,
        SHOW_MODEL_VIEW_CELL_ID,
        ENABLED_CONTOUR_EFFECT,
        ENABLED_FOREGROUND_LAYER,
        ENABLED_BACKGROUND_LAYER,
        EFFECT_POOL_SIZE,
        EFFECT_CACHE_TIME,
        PARTICLE_PERF_SCALE,
        USE_DRAW_UP,
        LISTED_COUNT,
        IMAGE_SILHOUETTE = LISTED_COUNT, // accepted by name, never listed or saved
        OPTION_COUNT
    };

    DisplaySetting();
    ~DisplaySetting() override;
    static DisplaySetting* getSingletonPtr();

    void load() override;
    // The file to read and write (tests); FILE_NAME by default.
    void setFileName(const std::string& fileName) { mFileName = fileName; }
    void save() override;
    void listOptions(std::vector<DisplaySettingProperty>& out) override;
    bool setOption(const std::string& name, const std::string& value) override;
    std::string getOption(const std::string& name) override;
    bool isChangePending() override { return mPendingChange && mChangeWatch; }
    void getVideoModes(DisplayResolutionList& out) override;
    void setVideoMode(const DisplayVideoMode& mode) override;
    bool isFullScreen() override;
    void setResolution(std::uint16_t width, std::uint16_t height) override;
    void getResolution(std::uint16_t& width, std::uint16_t& height) override;
    void setGamma(float value) override;
    float getGamma() override { return mReal[GAMMA]; }
    void setEnabledRealWater(bool value) override { setBool(ENABLED_REAL_WATER, value); }
    bool getEnabledRealWater() override { return mBool[ENABLED_REAL_WATER]; }
    void setEnabledRuntimeShadow(bool value) override { setBool(ENABLED_RUNTIME_SHADOW, value); }
    bool getEnabledRuntimeShadow() override { return mBool[ENABLED_RUNTIME_SHADOW]; }
    void setEnabledSpecular(bool value) override { setBool(ENABLED_SPECULAR, value); }
    bool getEnabledSpecular() override { return mBool[ENABLED_SPECULAR]; }
    void setEnabledDeathEffect(bool value) override { setBool(ENABLED_DEATH_EFFECT, value); }
    bool getEnabledDeathEffect() override { return mBool[ENABLED_DEATH_EFFECT]; }
    void setEnabledFullScreenFloodLight(bool value) override { setBool(ENABLED_FULL_SCREEN_FLOOD_LIGHT, value); }
    bool getEnabledFullScreenFloodLight() override { return mBool[ENABLED_FULL_SCREEN_FLOOD_LIGHT]; }
    void setDisplayDistance(float value) override { setReal(DISPLAY_DISTANCE, value); }
    float getDisplayDistance() override { return mReal[DISPLAY_DISTANCE]; }
    void setCameraFarClipDistance(float value) override { setReal(CAMERA_FAR_CLIP_DISTANCE, value); }
    float getCameraFarClipDistance() override { return mReal[CAMERA_FAR_CLIP_DISTANCE]; }
    void setSoundDis(float value) override { setReal(SOUND_DIS, value); }
    float getSoundDis() override { return mReal[SOUND_DIS]; }
    void setLeftSoundVolume(int value) override { setInt(LEFT_SOUND_VOLUME, value); }
    void setRightSoundVolume(int value) override { setInt(RIGHT_SOUND_VOLUME, value); }
    void setBackSoundVolume(int value) override { setInt(BACK_SOUND_VOLUME, value); }
    void getSoundVolumes(int& left, int& right, int& back) override;
    void setTerrainDetail(int value) override { setInt(TERRAIN_DETAIL, value); }
    int getTerrainDetail() override { return mInt[TERRAIN_DETAIL]; }
    void setDefaultTextureFiltering(int value) override { setInt(DEFAULT_TEXTURE_FILTERING, value); }
    int getDefaultTextureFiltering() override { return mInt[DEFAULT_TEXTURE_FILTERING]; }
    void setModelDetail(int value) override { setInt(MODEL_DETAIL, value); }
    int getModelDetail() override { return mInt[MODEL_DETAIL]; }
    void setUseLightMap(bool value) override { setBool(USE_LIGHT_MAP, value); }
    bool getUseLightMap() override { return mBool[USE_LIGHT_MAP]; }
    void setEnableGodRay(bool value) override { setBool(ENABLE_GOD_RAY, value); }
    bool getEnableGodRay() override { return mBool[ENABLE_GOD_RAY]; }
    void setEnableGlow(bool value) override { setBool(ENABLE_GLOW, value); }
    bool getEnableGlow() override { return mBool[ENABLE_GLOW]; }
    void setEnableDistortion(bool value) override { setBool(ENABLE_DISTORTION, value); }
    bool getEnableDistortion() override { return mBool[ENABLE_DISTORTION]; }
    void setImageSilhouette(bool value) override { setBool(IMAGE_SILHOUETTE, value); }
    bool getImageSilhouette() override { return mBool[IMAGE_SILHOUETTE]; }
    void getAntiAliasingLevels(std::vector<int>& out) override;
    void setAntiAliasing(int index) override;
    int getAntiAliasing() override;
    void setVSync(bool value) override;
    bool getVSync() override;
    void setColour32(bool value) override;
    bool getColour32() override;
    void setBorder(bool value) override;
    void setChangeWatch(bool value) override { mChangeWatch = value; }
    void applyVideoMode() override;
    bool applyAll() override;
    void setEnabledContourEffect(bool value) override { setBool(ENABLED_CONTOUR_EFFECT, value); }
    bool getEnabledContourEffect() override { return mBool[ENABLED_CONTOUR_EFFECT]; }
    void setEnabledForegroundLayer(bool value) override { setBool(ENABLED_FOREGROUND_LAYER, value); }
    bool getEnabledForegroundLayer() override { return mBool[ENABLED_FOREGROUND_LAYER]; }
    void setEnabledBackgroundLayer(bool value) override { setBool(ENABLED_BACKGROUND_LAYER, value); }
    bool getEnabledBackgroundLayer() override { return mBool[ENABLED_BACKGROUND_LAYER]; }
    void applyOptions(const DisplayOptionList& options) override;
    void fillOptions(DisplayOptionList& options) override;
    void setEnabledRealShadow(bool value) override { setBool(ENABLED_REAL_SHADOW, value); }
    bool getEnabledRealShadow() override { return mBool[ENABLED_REAL_SHADOW]; }
    void setVector(float x, float y, float z) override;
    void getVector(float& x, float& y, float& z) override;
    void setParticlePerfScale(float value) override { setReal(PARTICLE_PERF_SCALE, value); }
    float getParticlePerfScale() override { return mReal[PARTICLE_PERF_SCALE]; }
    void setUseDrawUP(bool value) override { setBool(USE_DRAW_UP, value); }
    bool getUseDrawUP() override { return mBool[USE_DRAW_UP]; }

    virtual void setEnablePackedResource(bool value) { setBool(ENABLE_PACKED_RESOURCE, value); }
    virtual bool getEnablePackedResource() { return mBool[ENABLE_PACKED_RESOURCE]; }
    virtual void setEnableScriptLibrary(bool value) { setBool(ENABLE_SCRIPT_LIBRARY, value); }
    virtual bool getEnableScriptLibrary() { return mBool[ENABLE_SCRIPT_LIBRARY]; }
    virtual void setDefaultMovableTextSize(float value) { setReal(DEFAULT_MOVABLE_TEXT_SIZE, value); }
    virtual float getDefaultMovableTextSize() { return mReal[DEFAULT_MOVABLE_TEXT_SIZE]; }
    virtual void setMinMovableTextSize(float value) { setReal(MIN_MOVABLE_TEXT_SIZE, value); }
    virtual float getMinMovableTextSize() { return mReal[MIN_MOVABLE_TEXT_SIZE]; }
    virtual void setMaxMovableTextSize(float value) { setReal(MAX_MOVABLE_TEXT_SIZE, value); }
    virtual float getMaxMovableTextSize() { return mReal[MAX_MOVABLE_TEXT_SIZE]; }
    virtual void setFadeOutStartDistance(float value) { setReal(FADE_OUT_START_DISTANCE, value); }
    virtual float getFadeOutStartDistance() { return mReal[FADE_OUT_START_DISTANCE]; }
    virtual void setFadeOutEndDistance(float value) { setReal(FADE_OUT_END_DISTANCE, value); }
    virtual float getFadeOutEndDistance() { return mReal[FADE_OUT_END_DISTANCE]; }
    virtual void setCameraNearClipDistance(float value) { setReal(CAMERA_NEAR_CLIP_DISTANCE, value); }
    virtual float getCameraNearClipDistance() { return mReal[CAMERA_NEAR_CLIP_DISTANCE]; }
    virtual bool getOnlyShowFPS() { return mBool[ONLY_SHOW_FPS]; }
    virtual void setOnlyShowFPS(bool value) { mBool[ONLY_SHOW_FPS] = value; }
    virtual bool getUnsetByte() { return mUnsetByte; }
    // Per frame: finishes a pending window change.
    virtual void update();
    virtual void setExceptionFileSettings(int mode, const std::string& folder, const std::string& prefix);
    virtual int getExceptionFileMode() { return mExceptionMode; }
    virtual std::string getExceptionFileFolder() { return mExceptionFolder; }
    virtual std::string getExceptionFilePrefix() { return mExceptionPrefix; }
    virtual void setExceptionFlag(bool value) { mExceptionFlag = value; }
    virtual bool getExceptionFlag() { return mExceptionFlag; }
    virtual void setEffectPoolSize(int value) { setInt(EFFECT_POOL_SIZE, value); }
    virtual int getEffectPoolSize() { return mInt[EFFECT_POOL_SIZE]; }
    virtual void setEffectCacheTime(float value) { setReal(EFFECT_CACHE_TIME, value); }
    virtual float getEffectCacheTime() { return mReal[EFFECT_CACHE_TIME]; }

    int getLogDetail() const { return mInt[LOG_DETAIL]; }
    void setLogDetail(int value) { mInt[LOG_DETAIL] = value; }
    float getCharacterRTTDistance() const { return mReal[CHARACTER_RTT_DISTANCE]; }
    void setCharacterRTTDistance(float value) { mReal[CHARACTER_RTT_DISTANCE] = value; }
    bool getDebugAITrack() const { return mBool[DEBUG_AI_TRACK]; }
    void setDebugAITrack(bool value) { mBool[DEBUG_AI_TRACK] = value; }
    bool getEnableSkyRender() const { return mBool[ENABLE_SKY_RENDER]; }
    void setEnableSkyRender(bool value) { mBool[ENABLE_SKY_RENDER] = value; }
    bool getNoPostLoad() const { return mBool[NO_POST_LOAD]; }
    void setNoPostLoad(bool value) { mBool[NO_POST_LOAD] = value; }
    bool isApplied() const { return mApplied; }
    bool isRestorePending() const { return mPendingRestore; }
    unsigned getWidth() const { return mWidth; }
    unsigned getHeight() const { return mHeight; }

private:
    void setBool(int option, bool value);
    void setReal(int option, float value);
    void setInt(int option, int value);
    void applyEffect(int option);
    void switchPostEffect(int number, bool on);
    void applyShadowLight();
    void readRenderConfig();
    void writeRenderConfig();
    void switchWindow(bool fullScreen, unsigned width, unsigned height);
    static std::string antiAliasingName(int index);

    std::string mFileName;
    bool mBool[OPTION_COUNT] = {};
    float mReal[OPTION_COUNT] = {};
    int mInt[OPTION_COUNT] = {};
    unsigned mWidth = 800;
    unsigned mHeight = 600;
    bool mFullScreen = false;
    bool mFullScreenChanged = false;
    bool mVSync = true;
    bool mBorder = true;
    int mAntiAliasing = 0;
    bool mColour32 = true;
    bool mConfigRead = false;
    bool mPendingRestore = false;
    bool mApplied = false;
    bool mApplying = false;
    bool mPendingChange = true;
    bool mChangeWatch = true;
    float mVector[3] = {0.0f, 0.0f, 0.0f};
    bool mUnsetByte = false;
    int mExceptionMode = 0;
    std::string mExceptionFolder = "log";
    std::string mExceptionPrefix = "ogre_except_";
    bool mExceptionFlag = false;
};
} // namespace Ogre
