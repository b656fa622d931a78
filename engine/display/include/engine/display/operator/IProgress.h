#pragma once

namespace Ogre
{
// The client's loading screen as the scene operators see it.
class IProgress
{
public:
    virtual ~IProgress() = default;
    virtual void setText(const char* text) = 0;
    virtual void setProgress(float fraction) = 0;
    virtual void finish() = 0;

    // A stage: its text and fraction; a full fraction also finishes. Nothing without a sink.
    static void report(IProgress* progress, const char* text, float fraction)
    {
        if (!progress)
            return;
        progress->setText(text);
        progress->setProgress(fraction);
        if (fraction >= 1.0f)
            progress->finish();
    }
};
} // namespace Ogre
