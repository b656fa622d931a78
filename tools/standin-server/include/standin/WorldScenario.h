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

    // The main player's creation record (585 bytes and a movement section).
    Bytes mainPlayerRecord(const std::string& name) const;

    MainPlayer mainPlayer;
    // Creation records of the other entities, in file order.
    std::vector<Bytes> entities;
    // In file order; sent in order of their time.
    std::vector<Timed> timed;
};
} // namespace Standin
