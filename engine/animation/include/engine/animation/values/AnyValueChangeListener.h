#pragma once
#include <cstdint>

namespace Ogre
{
// Told of every change of one named value of an AnyValueSet, before it is stored.
class AnyValueChangeListener
{
public:
    virtual ~AnyValueChangeListener() = default;
    virtual void onIntValueChanged(std::int32_t /*value*/) {}
    virtual std::int32_t getCurrentIntValue() const { return 0; }
    virtual void onRealValueChanged(float /*value*/) {}
    virtual float getCurrentRealValue() const { return 0.0f; }
};
} // namespace Ogre
