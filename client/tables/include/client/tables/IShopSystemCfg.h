#pragma once
#include "tessel/string/String.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

struct ShopRecord
{
    std::int32_t shopId = 0;
    Tessel::String name;
    std::int32_t shopType = 0;
    std::int32_t canRepair = 0;
    std::vector<std::int32_t> goods; // non-zero goods ids in column order
};

struct ShopItemRecord
{
    std::int32_t goodsId = 0;
    std::int32_t itemId = 0;
    std::int32_t countPerPurchase = 0;
    std::int32_t prices[4] = {}; // by payment type 0 to 3
};

struct ExchangeRecord
{
    std::int32_t exchangeId = 0;
    Tessel::String name;
    std::int32_t gameCoins = 0;
    std::int32_t silver = 0;
    std::int32_t chivalry = 0;
};

class IShopSystemCfg
{
public:
    using ShopMap = std::unordered_map<std::int32_t, ShopRecord>;
    using ShopItemMap = std::unordered_map<std::int32_t, ShopItemRecord>;

    // Reads the shops, goods and exchange files; true when all three loaded.
    virtual bool create(std::FILE* report) = 0;
    virtual const ShopRecord* findShop(std::int32_t shopId) = 0;
    virtual const ShopItemRecord* findShopItem(std::int32_t goodsId) = 0;
    virtual const ShopMap& getShopMap() = 0;
    virtual const ShopItemMap& getShopItemMap() = 0;
    virtual const ExchangeRecord* findExchange(std::int32_t exchangeId) = 0;

protected:
    ~IShopSystemCfg() = default;
};
