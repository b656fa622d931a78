#include "client/pages/SuitWeapon.h"

#include "client/item/ItemSuitRecord.h"

std::string chooseSuitWeapon(const ItemSuitRecord& suit, std::int32_t suitLevel, std::int32_t suitPieces,
                             std::int32_t career)
{
    static const int kPairOfCareer[9] = {-1, 0, 1, 2, 3, 5, 4, 6, 7};
    const Tessel::String* weapons = nullptr;
    if (suitLevel == 1)
        weapons = suit.firstLevelWeapons;
    else if (suitLevel == 2)
        weapons = suit.secondLevelWeapons;
    if (!weapons || suitPieces < 3 || career < 1 || career > 8)
        return std::string();
    const int tier = suitPieces >= 6 ? 1 : 0;
    return weapons[2 * kPairOfCareer[career] + tier].c_str();
}
