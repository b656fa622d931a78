#pragma once
#include <cstdint>

// The loading screen.
class ILoadingUI
{
public:
    // Advances the progress bar by step; false while the screen is hidden.
    virtual bool update(double step) = 0;
    // Not built yet: false until the loading screen lands; callers log.
    virtual bool show() { return false; }
    virtual bool setProgress(float percent) { (void)percent; return false; }
    // 1: the first entry into the game; the screen shows its first-entry pages once.
    virtual bool setFirstEntry(std::int8_t flag) { (void)flag; return false; }

protected:
    ~ILoadingUI() = default;
};
