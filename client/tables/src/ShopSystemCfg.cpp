#include "client/tables/ShopSystemCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

#include <string>

namespace
{
template <class Map> auto* findIn(Map& map, std::int32_t id)
{
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

enum ShopField { ShopId, ShopName, ShopType, Repair, FirstGoods };
const int kGoodsColumns = 28;

std::vector<std::string> shopNames()
{
    std::vector<std::string> names = {"ID", "名称", "商店类型", "修理"};
    for (int i = 1; i <= kGoodsColumns; ++i)
        names.push_back("物品ID" + std::to_string(i));
    return names;
}

enum ItemField { ItemGoodsId, ItemId, ItemCount, PayType, Price, PayType1, Price1 };
const char* const kItemNames[] = {"id", "物品id", "一次购买数量", "支付类型", "价格", "支付类型1", "价格1"};
} // namespace

bool ShopSystemCfg::create(std::FILE* report)
{
    return createFrom("GameConfig/csv/Shop/ShopID.csv", "GameConfig/csv/Shop/ShopItem.csv",
                      "GameConfig/csv/YinBiYouxibiDuihuan.csv", report);
}

const ShopRecord* ShopSystemCfg::findShop(std::int32_t shopId)
{
    return findIn(m_shops, shopId);
}

const ShopItemRecord* ShopSystemCfg::findShopItem(std::int32_t goodsId)
{
    return findIn(m_items, goodsId);
}

const ExchangeRecord* ShopSystemCfg::findExchange(std::int32_t exchangeId)
{
    return findIn(m_exchange, exchangeId);
}

bool ShopSystemCfg::createFrom(const char* shopPath, const char* itemPath, const char* exchangePath,
                               std::FILE* report)
{
    return loadShops(shopPath, report) && loadItems(itemPath, report) && loadExchange(exchangePath);
}

bool ShopSystemCfg::loadShops(const char* path, std::FILE* report)
{
    TableReader t;
    if (!TABLE_OPEN_OR_REPORT(t, path, "%s 打开失败!", report))
        return false;
    static const std::vector<std::string> names = shopNames();
    std::vector<const char*> known;
    for (const auto& n : names)
        known.push_back(n.c_str());
    const std::vector<int> fields = t.matchColumns(known.data(), known.size());
    for (int row = 0; row < t.rowCount(); ++row)
    {
        // Every row starts from the defaults: shop type and repair are not carried over.
        ShopRecord r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            const int field = fields[col];
            if (field == ShopId)
                r.shopId = t.getInt(row, col);
            else if (field == ShopName)
                r.name = t.getString(row, col);
            else if (field == ShopType)
                r.shopType = t.getInt(row, col);
            else if (field == Repair)
                r.canRepair = t.getInt(row, col) != 0 ? 1 : 0;
            else if (field >= FirstGoods)
            {
                const std::int32_t goods = t.getInt(row, col);
                if (goods != 0)
                    r.goods.push_back(goods);
            }
        }
        if (m_shops.count(r.shopId))
            writeReport(report, "error:[%s][ID=%d]重复了!\n", path, r.shopId);
        m_shops[r.shopId] = std::move(r);
    }
    return true;
}

bool ShopSystemCfg::loadItems(const char* path, std::FILE* report)
{
    TableReader t;
    if (!TABLE_OPEN_OR_REPORT(t, path, "%s 打开失败!", report))
        return false;
    const std::vector<int> fields = t.matchColumns(kItemNames);
    const int none = -1;
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ShopItemRecord r;
        int pending = none;
        int pending1 = none;
        // A price is kept only under the payment type standing to its left.
        auto price = [&](int& type, std::int32_t value) {
            if (type >= 0 && type <= 3)
                r.prices[type] = value;
            type = none;
        };
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case ItemGoodsId: r.goodsId = t.getInt(row, col); break;
            case ItemId: r.itemId = t.getInt(row, col); break;
            case ItemCount: r.countPerPurchase = t.getInt(row, col); break;
            case PayType: pending = t.getInt(row, col); break;
            case Price: price(pending, t.getInt(row, col)); break;
            case PayType1: pending1 = t.getInt(row, col); break;
            case Price1: price(pending1, t.getInt(row, col)); break;
            default: break;
            }
        }
        if (m_items.count(r.goodsId))
            writeReport(report, "error:[%s][ID=%d]已经重复了!\n", path, r.goodsId);
        m_items[r.goodsId] = r;
    }
    return true;
}

bool ShopSystemCfg::loadExchange(const char* path)
{
    TableReader t;
    if (!t.open(path))
    {
        GLOBAL_LOG_E("YinBiYouxibiDuihuan.csv 打开失败!");
        return false;
    }
    for (int row = 0; row < t.rowCount(); ++row)
    {
        ExchangeRecord r;
        r.exchangeId = t.getInt(row, 0);
        r.name = t.getString(row, 1);
        r.gameCoins = t.getInt(row, 2);
        r.silver = t.getInt(row, 3);
        r.chivalry = t.getInt(row, 4);
        m_exchange[r.exchangeId] = std::move(r);
    }
    return true;
}
