#include "client/tables/CareerInfoWhenCreateCfg.h"

#include "client/tables/TableReader.h"
#include "tessel/log/LogMacros.h"

const CareerCreateInfo* CareerInfoWhenCreateCfg::findCareer(std::int32_t careerId)
{
    auto it = m_careers.find(careerId);
    return it == m_careers.end() ? nullptr : &it->second;
}

bool CareerInfoWhenCreateCfg::load()
{
    return loadFrom("GameConfig/csv/Land/CareerInfoWhenLand.csv");
}

bool CareerInfoWhenCreateCfg::loadFrom(const char* path)
{
    TableReader t;
    // The text names another reader; stored logs match it as it stands.
    if (!TABLE_OPEN_OR_LOG(t, path, "OnlineAwardCfg::init %s open failed"))
        return false;
    m_careers.clear();
    enum { Career, WeaponIntro, CareerIntro, CareerIntro1, CareerIntro2, ShowWeapon1, ShowWeapon2 };
    static const char* const kNames[] = {"职业", "武器介绍", "职业介绍", "职业介绍1", "职业介绍2", "展示武器1", "展示武器2"};
    const std::vector<int> fields = t.matchColumns(kNames);
    for (int row = 0; row < t.rowCount(); ++row)
    {
        CareerCreateInfo r;
        for (int col = 0; col < static_cast<int>(fields.size()); ++col)
        {
            switch (fields[col])
            {
            case Career: r.careerId = t.getInt(row, col); break;
            case WeaponIntro: r.weaponIntro = t.getString(row, col); break;
            case CareerIntro: r.careerIntro = t.getString(row, col); break;
            case CareerIntro1: r.careerIntro1 = t.getString(row, col); break;
            case CareerIntro2: r.careerIntro2 = t.getString(row, col); break;
            case ShowWeapon1: r.showWeapon1 = t.getInt(row, col); break;
            case ShowWeapon2: r.showWeapon2 = t.getInt(row, col); break;
            default: break;
            }
        }
        m_careers.emplace(r.careerId, std::move(r));
    }
    return true;
}
