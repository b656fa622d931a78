#pragma once
#include <cstdint>

// Events on an entity's own event server that the client core fires or watches.
enum EntityEventId : std::uint32_t
{
    CLIENT_EVENTID_ENTITY_MOVE_END = 8,
    CLIENT_EVENTID_ENTITY_LEAVE_BATTLE_SCENE = 25,
    CLIENT_EVENTID_ENTITY_TRANS_BEGIN = 59,
    CLIENT_EVENTID_ENTITY_TRANS_END = 60,
    CLIENT_EVENTID_ENTITY_PLAY_DEAD_ACTION_FINISH = 63,
    CLIENT_EVENTID_ENTITY_PLAY_HIT_FLY_FINISH = 66,
    // Fired on the main player after an item message changed its equipment.
    EntityEventItemMessageApplied = 109,
};
