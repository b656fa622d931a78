#pragma once
// The engine's animation: a named, reflected set of tracks of any track class, kept by a
// 16-bit handle and created by class name through the factory registry. OGRE's own
// animations stay with skeletons.
#include "engine/core/object/OgreObject.h"
#include "engine/core/object/ObjectFactory.h"

#include <OgreAnimable.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
class Node;
class Property;
class VertexData;
class PropertyPath;

namespace Ext
{
class AnimationTrack;
class NodeAnimationTrack;
class NumericAnimationTrack;
class VertexAnimationTrack;

class Animation : public OgreObject
{
    OGRE_DECLARE_CLASS(Animation)
public:
    using TrackMap = std::map<std::uint16_t, AnimationTrack*>;

    Animation(const TOgreName& name, float length);
    ~Animation() override;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // The property set "Animation" is the reflection of OGRE's animations (record
    // "OgreAnimation") and works on an OGRE animation: none of it applies to this object.
    PropertySet* getPropertySet() const override { return nullptr; }

    // The class-wide modes new animations start with.
    static void setDefaultInterpolationMode(std::uint32_t mode) { msDefaultInterpolationMode = mode; }
    static std::uint32_t getDefaultInterpolationMode() { return msDefaultInterpolationMode; }
    static void setDefaultRotationInterpolationMode(std::uint32_t mode) { msDefaultRotationInterpolationMode = mode; }
    static std::uint32_t getDefaultRotationInterpolationMode() { return msDefaultRotationInterpolationMode; }

    // A track of the named class under the handle. Raises ItemIdentityException for a
    // handle in use or an unknown class, UnimplementedException for a class that is not a
    // track; the animation is unchanged then.
    AnimationTrack* createTrack(std::uint16_t handle, const TOgreName& className);
    AnimationTrack* getTrack(std::uint16_t handle) const;
    // A "NodeAnimationTrack", bound to the node when one is given.
    NodeAnimationTrack* createNodeTrack(std::uint16_t handle, Node* node = nullptr);
    // A "NumericAnimationTrack", bound to the value when one is given.
    NumericAnimationTrack* createNumericTrack(std::uint16_t handle);
    NumericAnimationTrack* createNumericTrack(std::uint16_t handle, const AnimableValuePtr& value);
    // Type 1 "VertexMorphAnimationTrack", type 2 "VertexPoseAnimationTrack"; null (and
    // nothing made) for another type. The data is set on a created track.
    VertexAnimationTrack* createVertexTrack(std::uint16_t handle, int type, VertexData* data = nullptr);
    bool hasTrack(std::uint16_t handle) const { return mTracks.count(handle) != 0; }
    void destroyTrack(std::uint16_t handle);
    void destroyAllTracks();
    const TrackMap& getTracks() const { return mTracks; }

    // The first handle from the search position that no track holds; false when all
    // 65,536 are taken.
    bool getFreeTrackHandle(std::uint16_t& handle);

    float getLength() const { return mLength; }
    void setLength(float length) { mLength = length; }
    std::uint32_t getInterpolationMode() const { return mInterpolationMode; }
    void setInterpolationMode(std::uint32_t mode) { mInterpolationMode = mode; }
    std::uint32_t getRotationInterpolationMode() const { return mRotationInterpolationMode; }
    void setRotationInterpolationMode(std::uint32_t mode) { mRotationInterpolationMode = mode; }

    // Empty tracks of the same classes and handles, same length and modes.
    Animation* clone(const TOgreName& newName) const;
    // Leaves in the set the handles whose tracks have no non-zero key frames.
    void _collectIdentityNodeTracks(std::set<std::uint16_t>& handles) const;

    // The merged key times of every track, rebuilt (with the tracks' index maps) when a
    // track was added, removed or changed its keys.
    const std::vector<float>& getKeyFrameTimes();

    // "ANIM": length, modes and the stream keys of the tracks after the object header.
    bool save(Stream& stream) override;
    // A missing chunk, or more tracks than it holds, fails the load.
    bool load(Stream& stream, Linker* linker) override;
    // The animation and its tracks.
    bool addToStream(Stream& stream, std::uint8_t include) override;
    // Takes the loaded tracks under their handles; a reference that is no track or a
    // handle taken twice is logged and left to the stream.
    bool postLoad(Stream& stream, Linker* linker) override;
    void _keyFrameListChanged() { mKeyFrameTimesDirty = true; }
    bool isKeyFrameListDirty() const { return mKeyFrameTimesDirty; }

private:
    static std::uint32_t msDefaultInterpolationMode;
    static std::uint32_t msDefaultRotationInterpolationMode;

    TrackMap mTracks;
    std::uint16_t mNextHandle = 0;
    float mLength;
    std::uint32_t mInterpolationMode;
    std::uint32_t mRotationInterpolationMode;
    std::vector<float> mKeyFrameTimes;
    bool mKeyFrameTimesDirty = false;
};

class AnimationFactory : public ObjectFactory
{
public:
    OgreObject* createInstance(const TOgreName& name) override { return new Animation(name, 0.0f); }
};

// Simple tracks chosen by a reflected property's type.
namespace AnimationTrackCreation
{
// The simple-track class of a property type code; empty for a type without one.
TOgreName simpleTrackClassFor(std::int32_t propertyType);
// Null for a type without a track class.
AnimationTrack* createSimpleTrack(std::uint16_t handle, Animation& animation, std::int32_t propertyType);
// Path and object name are the property's name.
AnimationTrack* createPropertyTrack(const Property& property, Animation& animation, std::uint16_t handle);
// The property named in the set registered for the class. Raises ItemIdentityException
// when the class has no set or the set no such property.
AnimationTrack* createClassPropertyTrack(const TOgreName& className, Animation& animation, std::uint16_t handle,
                                         const TOgreName& propertyName);
// Path and object name are the path's text; null when the path names no property.
AnimationTrack* createPathTrack(const PropertyPath& path, Animation& animation, std::uint16_t handle,
                                OgreObject* root);
} // namespace AnimationTrackCreation
} // namespace Ext
} // namespace Ogre
