#pragma once

namespace Ogre
{
class Plug;

// Moves a value from a source plug into a target plug. One default instance serves
// every plug that was given no other converter.
class PlugDataConverter
{
public:
    virtual ~PlugDataConverter() = default;

    // Equal type codes; any scalar or text source (bool to name); otherwise only into a
    // vector-like target (Vector2 to Quaternion).
    virtual bool canConvert(const Plug* source, const Plug* target);
    // Same code: the target's copyValue. Real target from a vector-like source: its
    // first float. Two vector-like codes: the common bytes, the rest of a larger target
    // zeroed. Anything else through the source's text.
    virtual void convert(const Plug* source, Plug* target);

    static PlugDataConverter* getDefault();
};
} // namespace Ogre
