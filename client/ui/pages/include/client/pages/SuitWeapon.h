#pragma once
#include <cstdint>
#include <string>

struct ItemSuitRecord;

// The weapon model a suit puts in a character's hand: by suit level (1 or 2), pieces
// worn (3 to 5 the three-piece text, 6 and more the six-piece one) and the weapon's
// career (1..8; careers 5 and 6 take each other's pair). Empty when nothing applies:
// the caller keeps the equipment-art model then.
std::string chooseSuitWeapon(const ItemSuitRecord& suit, std::int32_t suitLevel, std::int32_t suitPieces,
                             std::int32_t career);
