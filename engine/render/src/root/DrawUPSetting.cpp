#include "engine/render/root/DrawUPSetting.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreHardwareBufferManager.h>

namespace Ogre
{
namespace
{
DrawUPSetting* s_instance = nullptr;
} // namespace

DrawUPSetting::DrawUPSetting()
{
    s_instance = this;
}

DrawUPSetting::~DrawUPSetting()
{
    if (s_instance == this)
        s_instance = nullptr;
}

DrawUPSetting* DrawUPSetting::getSingletonPtr()
{
    return s_instance;
}

HardwareVertexBufferSharedPtr DrawUPSetting::createVertexBuffer(size_t vertexSize, size_t vertexCount) const
{
    if (mUseDrawUP)
        return HardwareVertexBufferSharedPtr(
            new DefaultHardwareVertexBuffer(vertexSize, vertexCount, HardwareBuffer::HBU_DYNAMIC));
    return HardwareBufferManager::getSingleton().createVertexBuffer(vertexSize, vertexCount,
                                                                     HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
}

HardwareIndexBufferSharedPtr DrawUPSetting::createIndexBuffer(size_t indexCount) const
{
    if (mUseDrawUP)
        return HardwareIndexBufferSharedPtr(
            new DefaultHardwareIndexBuffer(HardwareIndexBuffer::IT_16BIT, indexCount, HardwareBuffer::HBU_DYNAMIC));
    return HardwareBufferManager::getSingleton().createIndexBuffer(HardwareIndexBuffer::IT_16BIT, indexCount,
                                                                    HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
}
} // namespace Ogre
