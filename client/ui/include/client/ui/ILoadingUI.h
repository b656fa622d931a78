#pragma once

// The loading screen.
class ILoadingUI
{
public:
    // Advances the progress bar by step; false while the screen is hidden.
    virtual bool update(double step) = 0;

protected:
    ~ILoadingUI() = default;
};
