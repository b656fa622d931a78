#pragma once
// A keyed track that drives one reflected property, named by a dotted path relative to
// the root object of the set of targets it is applied to.
#include "engine/animation/track/AnimationTrack.h"

#include <string>

namespace Ogre
{
class Property;

// A resolved target: the storage of the property's value, the object to tell of a
// change (may be null), and the property.
struct SimpleAnimationTargetData
{
    void* storage = nullptr;
    OgreObject* owner = nullptr;
    Property* property = nullptr;
};

class SimpleAnimationTrackBase : public Ext::AnimationTrack
{
    OGRE_DECLARE_CLASS(SimpleAnimationTrackBase)
public:
    const std::string& getTargetPath() const { return mTargetPath; }
    void setTargetPath(const std::string& path) { mTargetPath = path; }

    // Writes the value at the time, weighted, into the target; the owner hears of it only
    // when the value changed.
    virtual void applyToTarget(const SimpleAnimationTargetData& target, const Ext::TrackTimeIndex& timeIndex,
                               float weight, float scale) = 0;
    // The value of a key; raises std::out_of_range past the keys of the mode in force.
    virtual void* getKeyValuePtr(std::uint16_t index) = 0;
    virtual void* createValue() const = 0;
    virtual void destroyValue(void* value) const = 0;
    virtual void copyValue(const void* source, void* destination) const = 0;
    // Key times, path and key values into a track of the same class; handle, parent,
    // modes and loop flag stay.
    virtual void copyTo(SimpleAnimationTrackBase* other) const;

    // "SATC" after the track chunk: the target path. A track stored without it keeps an
    // empty path.
    bool save(Stream& stream) override;
    bool load(Stream& stream, Linker* linker) override;

protected:
    std::string mTargetPath;
};
} // namespace Ogre
