#include "engine/render/ddslink/PixelFormatNumbers.h"

#include <iterator>

namespace Ogre
{
namespace Ext
{
namespace
{
struct Entry
{
    std::uint32_t number;
    PixelFormat format;
};

// The stored numbers, each with the format of the same name today.
const Entry s_numbers[] = {
    {0, PF_UNKNOWN},         {1, PF_L8},             {2, PF_L16},           {3, PF_A8},
    {5, PF_BYTE_LA},         {6, PF_R5G6B5},         {7, PF_B5G6R5},        {8, PF_A4R4G4B4},
    {9, PF_A1R5G5B5},        {10, PF_R8G8B8},        {11, PF_B8G8R8},       {12, PF_A8R8G8B8},
    {13, PF_A8B8G8R8},       {14, PF_B8G8R8A8},      {15, PF_A2R10G10B10},  {16, PF_A2B10G10R10},
    {17, PF_DXT1},           {18, PF_DXT2},          {19, PF_DXT3},         {20, PF_DXT4},
    {21, PF_DXT5},           {22, PF_FLOAT16_RGB},   {23, PF_FLOAT16_RGBA}, {24, PF_FLOAT32_RGB},
    {25, PF_FLOAT32_RGBA},   {26, PF_X8R8G8B8},      {27, PF_X8B8G8R8},     {28, PF_R8G8B8A8},
    {29, PF_DEPTH16},        {30, PF_SHORT_RGBA},    {31, PF_R3G3B2},       {32, PF_FLOAT16_R},
    {33, PF_FLOAT32_R},      {34, PF_SHORT_GR},      {35, PF_FLOAT16_GR},   {36, PF_FLOAT32_GR},
    {37, PF_SHORT_RGB},      {38, PF_PVRTC_RGB2},    {39, PF_PVRTC_RGBA2},  {40, PF_PVRTC_RGB4},
    {41, PF_PVRTC_RGBA4},    {42, PF_R8},            {43, PF_RG8},
};
} // namespace

PixelFormat PixelFormatNumbers::fromFileNumber(std::uint32_t number)
{
    for (const Entry& entry : s_numbers)
        if (entry.number == number)
            return entry.format;
    return PF_UNKNOWN;
}

std::uint32_t PixelFormatNumbers::toFileNumber(PixelFormat format)
{
    for (const Entry& entry : s_numbers)
        if (entry.format == format)
            return entry.number;
    return 0;
}
} // namespace Ext
} // namespace Ogre
