#pragma once
#include <cstdint>

// The weather effect window.
class IWeatherUI
{
public:
    virtual void setWeather(std::int32_t weatherId) = 0;
    virtual void setWeatherEnabled(std::int32_t enabled) = 0;

protected:
    ~IWeatherUI() = default;
};
