#pragma once
#include <OgrePrerequisites.h>
#include <OgreVector.h>

#include <cstdint>

namespace Ogre
{
class IScene2D;
class IScene2DProgress;

// The camera of a 2D scene: follows a target on the ground and places the layers.
class IScene2DNavigator
{
public:
    enum Flags : std::uint32_t
    {
        NF_LOAD_LAYERS = 0x01,
        NF_ASYNCHRONOUS = 0x02,
        NF_NO_SMOOTHING = 0x04,
        NF_JUMP_AFTER_CLAMP = 0x08,
        NF_CLAMP_TO_AREAS = 0x10,
    };

    virtual ~IScene2DNavigator() = default;
    virtual IScene2D* getScene() const = 0;
    virtual void setLoadSize(const Vector2& size, bool update) = 0;
    virtual void setViewSize(const Vector2& size, bool update) = 0;
    virtual void setTarget(const Vector2& position, IScene2DProgress* progress) = 0;
    virtual const Vector2& getLastTarget() const = 0;
    virtual const Vector2& getPosition() const = 0;
    virtual const Vector2& getViewSize() const = 0;
    virtual const Vector2& getLoadSize() const = 0;
    virtual void setFlags(std::uint32_t flags) = 0;
    virtual std::uint32_t getFlags() const = 0;
    virtual void setFlag(std::uint32_t bits, bool on) = 0;
    virtual bool hasFlag(std::uint32_t bits) const = 0;
    virtual const Vector2& getCurrentPosition() const = 0;
    virtual void setPosition(const Vector2& position, IScene2DProgress* progress) = 0;
    virtual void setSpeed(Real speed) = 0;
    virtual Real getSpeed() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setOffset(const Vector2& offset) = 0;
    virtual const Vector2& getOffset() const = 0;
    virtual void setupCamera(Camera* camera, const Vector2& pixel) = 0;
};
} // namespace Ogre
