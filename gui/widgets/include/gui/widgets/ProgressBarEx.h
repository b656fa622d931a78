#pragma once
// A bar over a value in the caller's units that moves toward a target over time, with a
// caption, drawn from up to three images without a window renderer.
#include <CEGUI/ColourRect.h>
#include <CEGUI/Vector.h>
#include <CEGUI/Window.h>

#include <string>

namespace Ogre {
class Property;
}

namespace CEGUI {

class ProgressBarEx : public Window
{
public:
    enum ProgressType { PT_BEGIN = 0, PT_INSET, PT_REVEAL, PT_HEADER, PT_END };
    enum ProgressDirection { PD_BEGIN = 0, PD_LEFT_TO_RIGHT, PD_RIGHT_TO_LEFT, PD_END };
    enum CaptionShowType { CST_BEGIN = 0, CST_NONE, CST_VALUE, CST_PERCENT, CST_TIME_LEFT, CST_END };
    enum CaptionAlignType { CAT_BEGIN = 0, CAT_LEFT, CAT_CENTRE, CAT_RIGHT, CAT_END };
    enum ProgressDoneType { PDT_BEGIN = 0, PDT_HIDE, PDT_DESTROY, PDT_KEEP, PDT_RESTART, PDT_END };

    static const String EventNamespace;
    static const String WidgetTypeName;
    static const String EventProgressChanged;
    static const String EventProgressDone;
    static const String EventProgressPartlyDone;

    ProgressBarEx(const String& type, const String& name);

    void setProgress(float progress);
    float getProgress() const { return d_progress; }
    void setTargetProgress(float target);
    float getTargetProgress() const { return d_targetProgress; }
    void setMaxProgress(float maximum);
    float getMaxProgress() const { return d_maxProgress; }
    void setProgressTime(float seconds);
    float getProgressTime() const { return d_progressTime; }
    void setProgressType(int type);
    int getProgressType() const { return d_progressType; }
    void setDirection(int direction);
    int getDirection() const { return d_direction; }
    void setProgressBarImage(const Image* image);
    const Image* getProgressBarImage() const { return d_progressBarImage; }
    void setProgressBarBgImage(const Image* image);
    const Image* getProgressBarBgImage() const { return d_progressBarBgImage; }
    void setHeaderImage(const Image* image);
    const Image* getHeaderImage() const { return d_headerImage; }
    void setCaptionAlignType(int type);
    int getCaptionAlignType() const { return d_captionAlignType; }
    void setCaptionPosition(const Vector2f& position);
    const Vector2f& getCaptionPosition() const { return d_captionPosition; }
    void setCaptionFontScale(const Vector2f& scale);
    const Vector2f& getCaptionFontScale() const { return d_captionFontScale; }
    void setCaptionShowType(int type) { d_captionShowType = type; }
    int getCaptionShowType() const { return d_captionShowType; }
    void setGracefullyChange(bool on) { d_gracefullyChange = on; }
    bool getGracefullyChange() const { return d_gracefullyChange; }
    void setProgressDoneType(int type) { d_doneType = type; }
    int getProgressDoneType() const { return d_doneType; }
    void setImageColour(const ColourRect& colours) { d_imageColour = colours; }
    const ColourRect& getImageColour() const { return d_imageColour; }
    void setCaptionColour(const ColourRect& colours) { d_captionColour = colours; }
    const ColourRect& getCaptionColour() const { return d_captionColour; }
    void setFireEventWhenProgressChanged(bool on) { d_fireEventWhenProgressChanged = on; }
    bool getFireEventWhenProgressChanged() const { return d_fireEventWhenProgressChanged; }
    void setFireEventWhenProgressDone(bool on) { d_fireEventWhenProgressDone = on; }
    bool getFireEventWhenProgressDone() const { return d_fireEventWhenProgressDone; }
    void setFireEventWhenProgressPartlyDone(bool on) { d_fireEventWhenProgressPartlyDone = on; }
    bool getFireEventWhenProgressPartlyDone() const { return d_fireEventWhenProgressPartlyDone; }

    void restartProgress();
    void updateCaption();
    // The caption text for the show type; empty for none or an out-of-range type.
    std::string getCaptionText() const;
    void drawCaption(const char* text);

    // The typed mirror of one of the bar's properties, on its getter and setter; null for
    // any other property.
    static Ogre::Property* createMirror(const Property& property);

    // The time step; public so a host without a GUI pulse can drive a bar.
    void updateSelf(float elapsed) override;

protected:
    void onSized(ElementEventArgs& e) override;
    void drawSelf(const RenderingContext& ctx) override;

    virtual void onProgressChanged(WindowEventArgs& e);
    virtual void onProgressDone(WindowEventArgs& e);
    virtual void renderProgress(float unused);
    virtual void onProgressPartlyDone(WindowEventArgs& e);

private:
    void arrive();
    void runDoneAction();
    void drawImage(const Image* image, const Rectf& dest, const Rectf& clip, const ColourRect& colours);
    static void addProperties(ProgressBarEx& bar);

    float d_progress = 0.0f;
    float d_targetProgress = 0.0f;
    float d_maxProgress = 100.0f;
    float d_progressTime = 1.0f;
    bool d_gracefullyChange = false;
    bool d_increasing = false;
    int d_doneType = PDT_KEEP;
    bool d_done = false;
    bool d_partlyDone = false;
    bool d_fireEventWhenProgressDone = true;
    bool d_fireEventWhenProgressPartlyDone = false;
    bool d_fireEventWhenProgressChanged = false;
    ColourRect d_captionColour;
    ColourRect d_imageColour;
    const Image* d_progressBarImage = nullptr;
    const Image* d_progressBarBgImage = nullptr;
    const Image* d_headerImage = nullptr;
    int d_progressType = PT_INSET;
    int d_direction = PD_LEFT_TO_RIGHT;
    int d_captionShowType = CST_PERCENT;
    Vector2f d_captionFontScale{1.0f, 1.0f};
    Vector2f d_captionPosition{0.0f, 0.0f};
    int d_captionAlignType = CAT_LEFT;
};
}  // namespace CEGUI
