#pragma once

class IEntitySystemCreator;

// Makes the creator of the per-entity effect system ("EffectSystemCreator",
// entity system kind 17) on the plain heap; start-up registers one for each of
// the entity kinds 1, 2 and 3. Declared here; the effect system defines it.
IEntitySystemCreator* createEffectSystemCreator();
