#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
// One listed graphics option.
struct DisplaySettingProperty
{
    std::string name;
    std::string caption;
    bool firstFlag = true;
    bool secondFlag = false;
    std::string type; // "float", "bool" or "uint"
    std::string description;
};

struct DisplayVideoMode
{
    bool fullScreen = false;
    unsigned width = 0;
    unsigned height = 0;
};

using DisplayOptionList = std::map<std::string, std::string>;
using DisplayResolutionList = std::vector<std::pair<unsigned, unsigned>>;

// The player's graphics options and the render window's mode.
class IDisplaySetting
{
public:
    virtual ~IDisplaySetting() = default;
    virtual void load() = 0;
    virtual void save() = 0;
    virtual void listOptions(std::vector<DisplaySettingProperty>& out) = 0;
    // True for every option it stores and applies by name, false for unknown names.
    virtual bool setOption(const std::string& name, const std::string& value) = 0;
    virtual std::string getOption(const std::string& name) = 0;
    virtual bool isChangePending() = 0;
    virtual void getVideoModes(DisplayResolutionList& out) = 0;
    virtual void setVideoMode(const DisplayVideoMode& mode) = 0;
    virtual bool isFullScreen() = 0;
    virtual void setResolution(std::uint16_t width, std::uint16_t height) = 0;
    virtual void getResolution(std::uint16_t& width, std::uint16_t& height) = 0;
    virtual void setGamma(float value) = 0;
    virtual float getGamma() = 0;
    virtual void setEnabledRealWater(bool value) = 0;
    virtual bool getEnabledRealWater() = 0;
    virtual void setEnabledRuntimeShadow(bool value) = 0;
    virtual bool getEnabledRuntimeShadow() = 0;
    virtual void setEnabledSpecular(bool value) = 0;
    virtual bool getEnabledSpecular() = 0;
    virtual void setEnabledDeathEffect(bool value) = 0;
    virtual bool getEnabledDeathEffect() = 0;
    virtual void setEnabledFullScreenFloodLight(bool value) = 0;
    virtual bool getEnabledFullScreenFloodLight() = 0;
    virtual void setDisplayDistance(float value) = 0;
    virtual float getDisplayDistance() = 0;
    virtual void setCameraFarClipDistance(float value) = 0;
    virtual float getCameraFarClipDistance() = 0;
    virtual void setSoundDis(float value) = 0;
    virtual float getSoundDis() = 0;
    virtual void setLeftSoundVolume(int value) = 0;
    virtual void setRightSoundVolume(int value) = 0;
    virtual void setBackSoundVolume(int value) = 0;
    virtual void getSoundVolumes(int& left, int& right, int& back) = 0;
    virtual void setTerrainDetail(int value) = 0;
    virtual int getTerrainDetail() = 0;
    virtual void setDefaultTextureFiltering(int value) = 0;
    virtual int getDefaultTextureFiltering() = 0;
    virtual void setModelDetail(int value) = 0;
    virtual int getModelDetail() = 0;
    virtual void setUseLightMap(bool value) = 0;
    virtual bool getUseLightMap() = 0;
    virtual void setEnableGodRay(bool value) = 0;
    virtual bool getEnableGodRay() = 0;
    virtual void setEnableGlow(bool value) = 0;
    virtual bool getEnableGlow() = 0;
    virtual void setEnableDistortion(bool value) = 0;
    virtual bool getEnableDistortion() = 0;
    virtual void setImageSilhouette(bool value) = 0;
    virtual bool getImageSilhouette() = 0;
    virtual void getAntiAliasingLevels(std::vector<int>& out) = 0;
    virtual void setAntiAliasing(int index) = 0;
    virtual int getAntiAliasing() = 0;
    virtual void setVSync(bool value) = 0;
    virtual bool getVSync() = 0;
    virtual void setColour32(bool value) = 0;
    virtual bool getColour32() = 0;
    virtual void setBorder(bool value) = 0;
    virtual void setChangeWatch(bool value) = 0;
    virtual void applyVideoMode() = 0;
    virtual bool applyAll() = 0;
    virtual void setEnabledContourEffect(bool value) = 0;
    virtual bool getEnabledContourEffect() = 0;
    virtual void setEnabledForegroundLayer(bool value) = 0;
    virtual bool getEnabledForegroundLayer() = 0;
    virtual void setEnabledBackgroundLayer(bool value) = 0;
    virtual bool getEnabledBackgroundLayer() = 0;
    virtual void applyOptions(const DisplayOptionList& options) = 0;
    virtual void fillOptions(DisplayOptionList& options) = 0;
    virtual void setEnabledRealShadow(bool value) = 0;
    virtual bool getEnabledRealShadow() = 0;
    virtual void setVector(float x, float y, float z) = 0;
    virtual void getVector(float& x, float& y, float& z) = 0;
    virtual void setParticlePerfScale(float value) = 0;
    virtual float getParticlePerfScale() = 0;
    virtual void setUseDrawUP(bool value) = 0;
    virtual bool getUseDrawUP() = 0;
};
} // namespace Ogre
