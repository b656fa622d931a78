#pragma once
#include "engine/core/node/PlugDataConverter.h"

namespace Ogre
{
namespace DataBinding
{
// An outside object attached to a data value: it converts the values arriving at the
// value's input plug (as the plug's converter) and is told each time the value's output
// is computed. The GUI's widget properties are such computers.
class SimpleDataComputer : public PlugDataConverter
{
public:
    ~SimpleDataComputer() override;
    // Does nothing by default.
    virtual void compute(Plug* plug);
};
} // namespace DataBinding
} // namespace Ogre
