#pragma once
// A window that cycles through a list of images, one frame every RangeTime seconds,
// drawing the current frame over its whole area.
#include <CEGUI/Window.h>

#include <string>
#include <vector>

namespace CEGUI {

class CartoonImg : public Window
{
public:
    static const String EventNamespace;
    static const String WidgetTypeName;

    CartoonImg(const String& type, const String& name);

    // "set:S image:I" (or "S.I"); frames are only ever added.
    void addFrame(const std::string& imageName);
    std::string getFirstFrame() const;
    std::size_t getFrameCount() const { return d_frames.size(); }
    int getCurrentFrame() const { return d_currentFrame; }
    void setRangeTime(float seconds) { d_rangeTime = seconds; }
    float getRangeTime() const { return d_rangeTime; }

    void updateSelf(float elapsed) override;

protected:
    void drawSelf(const RenderingContext& ctx) override;

private:
    std::vector<std::string> d_frames;
    float d_elapsedTotal = 0.0f;
    float d_lastSwitch = 0.0f;
    float d_rangeTime = 500.0f;
    int d_currentFrame = 0;
};
}  // namespace CEGUI
