#include "client/tables/CardCollectionCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"
#include "tessel/memory/PoolNew.h"

ICardCollectionCfg* createCardCollectionCfg()
{
    return Tessel::poolCreate<CardCollectionCfg>(Tessel::GlobalData::getSharedPool(), "CardCollectionCfg", __FILE__,
                                                 __LINE__);
}

void releaseCardCollectionCfg(ICardCollectionCfg* table)
{
    Tessel::poolDestroy(static_cast<CardCollectionCfg*>(table), Tessel::GlobalData::getSharedPool());
}

bool CardCollectionCfg::create()
{
    loadCardCollectionCfg();
    return true;
}

const CardCollectionRecord* CardCollectionCfg::findCollection(std::int32_t id)
{
    auto it = m_collections.find(id);
    return it == m_collections.end() ? nullptr : &it->second;
}

void CardCollectionCfg::loadCardCollectionCfg()
{
    loadFrom("GameConfig/csv/CardCollection/CardCollection.csv");
}

void CardCollectionCfg::loadFrom(const char* path)
{
    TableReader t;
    if (!TABLE_OPEN_OR_LOG(t, path, "CardCollectionCfg::loadCardCollectionCfg %s打开失败"))
        return;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        CardCollectionRecord r;
        r.id = t.getInt(row, 0);
        r.name = t.getString(row, 1);
        for (int i = 0; i < 10; ++i)
        {
            r.cards[i].cardId = t.getInt(row, 2 + 3 * i);
            r.cards[i].text1 = t.getString(row, 3 + 3 * i);
            r.cards[i].text2 = t.getString(row, 4 + 3 * i);
        }
        for (const auto& piece : splitCell(t.getString(row, 32), "#"))
            r.idList.push_back(pieceInt(piece));
        m_collections[r.id] = std::move(r);
    }
}
