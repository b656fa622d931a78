#include "engine/core/databind/SimpleDataComputer.h"

namespace Ogre
{
namespace DataBinding
{
SimpleDataComputer::~SimpleDataComputer() = default;

void SimpleDataComputer::compute(Plug*) {}
} // namespace DataBinding
} // namespace Ogre
