#pragma once

class GlobalProvider;

// Hands the living view and the life states to the entities: every entity made from
// now on gets a CGameLiving body and an EntityLifeStates.
void installLiving(GlobalProvider& provider);
