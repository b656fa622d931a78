#pragma once
#include "client/tables/ICardCollectionCfg.h"

// Card collections by id, 33 columns by position; a repeated id takes the later row whole.
class CardCollectionCfg : public ICardCollectionCfg
{
public:
    bool create() override;
    const CardCollectionRecord* findCollection(std::int32_t id) override;
    const CollectionMap* getCollections() override { return &m_collections; }

    void loadCardCollectionCfg();
    void loadFrom(const char* path);

private:
    CollectionMap m_collections;
};
