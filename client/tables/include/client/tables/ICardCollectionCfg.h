#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct CardEntry
{
    std::int32_t cardId = 0; // 0: an empty slot
    std::string text1;
    std::string text2;
};

struct CardCollectionRecord
{
    std::int32_t id = 0;
    std::string name;
    std::vector<std::int32_t> idList;
    CardEntry cards[10];
};

class ICardCollectionCfg
{
public:
    using CollectionMap = std::unordered_map<std::int32_t, CardCollectionRecord>;

    // Reads "GameConfig/csv/CardCollection/CardCollection.csv"; true also when it does not open.
    virtual bool create() = 0;
    virtual const CardCollectionRecord* findCollection(std::int32_t id) = 0;
    virtual const CollectionMap* getCollections() = 0;

protected:
    ~ICardCollectionCfg() = default;
};

// For outside modules: a new, unloaded table on the tracked pool ("CardCollectionCfg"),
// null when none can be made; give it back with releaseCardCollectionCfg.
extern "C" ICardCollectionCfg* createCardCollectionCfg();
extern "C" void releaseCardCollectionCfg(ICardCollectionCfg* table);
