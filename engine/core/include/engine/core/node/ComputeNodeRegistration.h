#pragma once

namespace Ogre
{
// Registers, in order, the factory and then the property set of each general node kind
// (AddNode ... InterpolationVectorNode) and of the engine data values (IntData ...
// QuaternionData). Called once by the base root's start-up, after the property system
// exists.
void registerComputeNodes();
// Unregisters and deletes those factories (the property sets go with the property
// system). Called by the base root's shutdown.
void unregisterComputeNodes();
} // namespace Ogre
