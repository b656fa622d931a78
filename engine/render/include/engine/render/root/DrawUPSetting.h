#pragma once
#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>

namespace Ogre
{
// Where canvas renderers put their dynamic geometry: system memory when "UseDrawUP" is
// set, else static write-only hardware buffers without shadow copies. One instance,
// made by the root.
class DrawUPSetting
{
public:
    DrawUPSetting();
    ~DrawUPSetting();
    DrawUPSetting(const DrawUPSetting&) = delete;
    DrawUPSetting& operator=(const DrawUPSetting&) = delete;

    static DrawUPSetting* getSingletonPtr();

    void setUseDrawUP(bool on) { mUseDrawUP = on; }
    bool getUseDrawUP() const { return mUseDrawUP; }

    HardwareVertexBufferSharedPtr createVertexBuffer(size_t vertexSize, size_t vertexCount) const;
    // 16-bit indices.
    HardwareIndexBufferSharedPtr createIndexBuffer(size_t indexCount) const;

private:
    bool mUseDrawUP = false;
};
} // namespace Ogre
