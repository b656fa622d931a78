#pragma once
#include "client/tables/IShopSystemCfg.h"

// The NPC shop tables: shops and goods by header name, exchange values by position.
class ShopSystemCfg : public IShopSystemCfg
{
public:
    bool create(std::FILE* report) override;
    const ShopRecord* findShop(std::int32_t shopId) override;
    const ShopItemRecord* findShopItem(std::int32_t goodsId) override;
    const ShopMap& getShopMap() override { return m_shops; }
    const ShopItemMap& getShopItemMap() override { return m_items; }
    const ExchangeRecord* findExchange(std::int32_t exchangeId) override;

    bool createFrom(const char* shopPath, const char* itemPath, const char* exchangePath, std::FILE* report);

private:
    bool loadShops(const char* path, std::FILE* report);
    bool loadItems(const char* path, std::FILE* report);
    bool loadExchange(const char* path);

    ShopMap m_shops;
    ShopItemMap m_items;
    std::unordered_map<std::int32_t, ExchangeRecord> m_exchange;
};
