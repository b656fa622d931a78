#pragma once

class GlobalProvider;

// Hands the entity class to the registry's entity creator at start-up. The
// views and life states of entities come from makers their subsystems set on
// Entity; without them entities are made bare (logged once). It also hands
// over the logic-object system's creator for the start-up step that registers it.
void installEntities(GlobalProvider& provider);
