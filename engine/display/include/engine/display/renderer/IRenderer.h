#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ogre
{
class AxisAlignedBox;
class Image;

// What getRenderInfo reports.
struct RenderInfo
{
    float fps = 0.0f;
    std::uint32_t batchCount = 0;
    std::uint32_t triangleCount = 0;
    float videoMemoryMB = 0.0f;
    float workingSetMB = 0.0f;
    float pageFileMB = 0.0f;
    float cpuPercent = 0.0f;
};

// A cursor picture: a rectangle of a texture.
struct CursorImage
{
    TOgreName textureName;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// An encoded screen capture in memory ("png" bytes and so on); empty when it failed.
struct ScreenCapture
{
    std::string bytes;
    bool empty() const { return bytes.empty(); }
};

// The renderer as the client sees it: one call a frame, cursor, debug text, capture.
class IRenderer
{
public:
    virtual void renderOneFrame() = 0;
    virtual void update(float seconds) = 0;
    virtual bool showCursor(bool show) = 0;
    virtual void setCursorPosition(int x, int y) = 0;
    virtual bool setCursor(int hotX, int hotY, const CursorImage& image) = 0;
    virtual bool setCursorHotSpot(int x, int y) = 0;
    virtual void setCursorImage(const CursorImage& image) = 0;
    virtual void setAnimatedCursor(const CursorImage* frames, unsigned count, float interval) = 0;
    virtual void setAnimatedCursorFiles(const CursorImage& first, unsigned count, float interval) = 0;
    virtual void setWireframe(int ignored) = 0;
    virtual void unusedOperation(int ignored) = 0;
    virtual void showFPS(bool show) = 0;
    virtual void setProfilerEnabled(bool enabled) = 0;
    virtual void beginProfile(const std::string& name) = 0;
    virtual void endProfile() = 0;
    virtual const AxisAlignedBox& getCameraBoundingBox() = 0;
    virtual bool getRenderInfo(RenderInfo& info) = 0;
    virtual void setUserFlag(bool flag) = 0;
    virtual bool getUserFlag() = 0;
    virtual void applySystemCursor() = 0;
    virtual void beginScreenCapture() = 0;
    // Encodes the rectangle (viewport pixels) with the codec of imageType ("png").
    virtual ScreenCapture captureScreen(int x, int y, int width, int height, const std::string& imageType) = 0;
    virtual void endScreenCapture() = 0;

protected:
    ~IRenderer() = default;
};
} // namespace Ogre
