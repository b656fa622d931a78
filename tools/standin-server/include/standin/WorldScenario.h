#pragma once
#include "standin/StandinServer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Standin
{
// The game world the stand-in shows after "enter game" (--world FILE). One
// setting a line; words are separated by blanks, names are GBK without blanks:
//   main MAP X Y MODEL SCALE SPEED LEVEL HP LIFE
//                the main player (handle 0x00100001, the chosen character's name)
//   player HANDLE NAME MAP X Y MODEL DIR           another player (direction code 0..7)
//   npc HANDLE NAME MAP X Y MODEL CONFIG RX RY RZ  an NPC (rotations in degrees)
//   monster HANDLE NAME MAP X Y MODEL CONFIG RX RY RZ   a monster, sent as an NPC
//   pet HANDLE NAME MAP X Y MODEL OWNER            another player's pet
//   logic HANDLE NAME MAP X Y MODEL CONFIG RX RY RZ     a logic object
//   at MS 2/SUB HANDLE [HEX]   MS milliseconds after the entry, entity message SUB
//                              (18 21 24 77 79 131 132 133) with the payload HEX
//   at MS 0/10 HANDLE          MS milliseconds after the entry, the entity leaves
//   region ID                  right after the entry, the main player enters region ID
//   logicobj HANDLE KIND [FIELDS]   right after the entry, in file order, logic-object
//                              message KIND (module 8 sub 42) to HANDLE:
//                              0 ON | 3 | 4 | 5 | 6 | 7 X Y TABLEID ON | 8 TABLEID X Y [TABLEID X Y ...] | 9
//   operate HANDLE RANGE KIND [KIND ...]   how the stand-in answers the main player's
//                              operate request (module 8 sub 41) of the logic object
//                              HANDLE (a logic line above): checked for the session's
//                              player, that object and the main player's cell within
//                              RANGE cells of the object on each axis, then answered
//                              with the messages of the KINDs in order (0 deactivates;
//                              3 4 5 6 9 carry no fields)
// Movement (module 2 sub id 1 to the entity, X and Y in cells, sent times 100):
//   at MS walk HANDLE SPEED X,Y [X,Y ...]   a server path, code 1 (walk8: code 8), 1..255 points
//   at MS stand HANDLE DIR X Y TURN         code 2 (TURN 0 or 1)
//   at MS limit HANDLE MASK                 code 3
//   at MS turn HANDLE DIR                   code 10
//   at MS speed HANDLE SPEED                code 11
//   at MS walkeffect HANDLE MODE            code 25
//   at MS statemask HANDLE MASK             sub id 79, code 1
//   at MS timequery                         code 15 to the main player
//   at MS encounterend                      code 29 to the main player
//   at MS encountercount N                  code 30 to the main player
//   grid MAP FILE      the navigation archive of the map (a path relative to the world file's
//                      folder): the main player's paths on that map must keep to its free cells
//   refuse-paths       every path of the main player is answered with a stand where it was
//   mapchange MAP SCENE X Y DIR MS   MS milliseconds after the entry, the main player moves
//                              to cell (X, Y) of map MAP, scene SCENE, facing DIR (0..7)
// Handles are decimal or 0x hex, above generation 0 (0x00010000 and up). Blank
// lines and lines starting with '#' are skipped. Without a file the world holds
// the main player only, on map 1001.
class WorldScenario
{
public:
    static constexpr std::int32_t MainPlayerHandle = 0x00100001;

    struct MainPlayer
    {
        std::int32_t map = 1001;
        float x = 20.5f;
        float y = 20.5f;
        std::int32_t model = 1;
        float scale = 1.0f;
        float speed = 4.0f;
        std::int32_t level = 10;
        std::int32_t hp = 100;
        std::int32_t life = 0;
    };
    struct Timed
    {
        std::uint32_t afterMs = 0;
        Bytes message; // the whole message, head included
    };

    // False (with the line number in *errorLine) on an unknown setting or a bad value.
    bool parse(const std::string& text, int* errorLine = nullptr);

    struct Operable
    {
        std::int32_t handle = 0;
        std::int32_t range = 0;
        std::vector<std::uint8_t> kinds;
    };

    // The main player's creation record (585 bytes, a movement section carrying the server
    // clock in milliseconds, and a logic-object section).
    Bytes mainPlayerRecord(const std::string& name, std::uint32_t serverMs = 0) const;
    // The answers to an operate request (the whole message, head included); false with
    // the reason when the request is refused. The server decides, not the client.
    bool answerOperate(const Bytes& request, std::vector<Bytes>& replies, std::string& problem) const;

    MainPlayer mainPlayer;
    // Creation records of the other entities, in file order.
    std::vector<Bytes> entities;
    // In file order; sent in order of their time.
    std::vector<Timed> timed;
    // Cells of the logic objects, by handle, and the objects that answer an operate request.
    std::vector<std::pair<std::int32_t, std::pair<std::int32_t, std::int32_t>>> logicCells;
    std::vector<Operable> operables;
    // Navigation archives by map id, as written in the file.
    std::vector<std::pair<std::int32_t, std::string>> grids;
    bool refusePaths = false;
};
} // namespace Standin
