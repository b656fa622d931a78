#pragma once
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
class SceneNode;

// A key point of a transport's path.
struct tagITRANSPORTPOINT
{
    std::int32_t id = 0;
    std::string firstText;
    std::string secondText;
    std::int32_t value = 0;
    std::int32_t type = 0;
    Vector3 position = Vector3::ZERO;
    // Replaced by the path tangent when the transport orients itself.
    Vector3 direction = Vector3::UNIT_X;
};

// Told about each key point a transport reaches.
class ITransportKeyPointListener
{
public:
    struct KeyPoint
    {
        std::int32_t type = -1;
        std::int32_t id = -1;
    };
    virtual ~ITransportKeyPointListener() = default;
    virtual void onKeyPoint(const KeyPoint& reached) = 0;
};

// One transport's description; the key points are values the holder owns.
struct TransportInfo
{
    std::int32_t id = 0;
    float speed = 0.0f;
    SceneManager* sceneManager = nullptr;
    SceneNode* node = nullptr;
    std::vector<tagITRANSPORTPOINT> keyPoints;
    ITransportKeyPointListener* listener = nullptr;
    std::uint32_t userValue = 0;
    std::uint8_t orientAlongPath = 1;
    float startRatio = 0.0f;
};

// A model carried along a path: the node animation the path becomes, driven by a clock.
class ITransportObject
{
public:
    // Where the transport stands now and the scene node it moves (may be null).
    struct Placement
    {
        Vector3 position = Vector3::ZERO;
        Quaternion orientation = Quaternion::IDENTITY;
        SceneNode* node = nullptr;
    };

    virtual ~ITransportObject() = default;
    virtual void create() = 0;
    virtual void setId(std::int32_t id) = 0;
    virtual void setInfo(const TransportInfo& info) = 0;
    virtual void getInfo(TransportInfo& info) const = 0;
    virtual bool build() = 0;
    virtual bool destroyAnimation() = 0;
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual void update(float seconds) = 0;
    virtual Placement getPlacement() const = 0;
};

// The running transports by id; ids come from one process-wide counter, the first being 1.
class ITransportController
{
public:
    virtual ~ITransportController() = default;
    // Takes ownership.
    virtual bool addTransport(ITransportObject* transport, std::int32_t& id) = 0;
    virtual bool removeTransport(std::int32_t id) = 0;
    virtual bool findTransport(std::int32_t id, ITransportObject*& transport) = 0;
};
} // namespace Ogre
