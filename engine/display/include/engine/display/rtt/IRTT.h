#pragma once
#include "engine/core/name/TOgreName.h"

#include <cstdint>

namespace Ogre
{
class Camera;
class Viewport;

// A texture the client shows, drawn by a render-to-texture target.
class IRTT
{
public:
    virtual ~IRTT() = default;
    // Empty while there is no texture.
    virtual TOgreName getTextureName() const = 0;
    virtual int getIndex() const = 0;
    virtual void setSize(std::uint16_t width, std::uint16_t height) = 0;
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;
    virtual Viewport* getViewport() = 0;
    virtual Camera* getCamera() = 0;
    virtual void addBackground(const TOgreName& textureName) = 0;
    virtual void removeBackground(const TOgreName& textureName) = 0;
    virtual void removeAllBackgrounds() = 0;
};
} // namespace Ogre
