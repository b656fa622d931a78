#pragma once
#include <cstdint>
#include <string>

// The weather kinds: six fixed names and, per type, the screen effect of
// "GameConfig/csv/Weather.dbc". Process-wide tables, read-only after Init.
namespace WeatherCfg
{
// False when Weather.dbc does not open (the names are known all the same).
bool Init();
// Init from another file (tests and tools).
bool InitFrom(const char* path);
// The type of one of the six names, exactly spelt; 0 for any other text.
std::int32_t getWeatherType(const std::string& name);
// The effect of a type, or null when the file has no row for it.
const char* getWeatherResource(std::int32_t type);
} // namespace WeatherCfg
