#pragma once

class GlobalProvider;

// Hands the entity class to the registry's entity creator at start-up. The
// views and life states of entities come from makers their subsystems set on
// Entity; without them entities are made bare (logged once).
void installEntities(GlobalProvider& provider);
