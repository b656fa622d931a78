#pragma once
#include "client/tables/ICareerInfoWhenCreateCfg.h"

#include <map>

// Header-name table by career number; a repeated career keeps the first row.
class CareerInfoWhenCreateCfg : public ICareerInfoWhenCreateCfg
{
public:
    const CareerCreateInfo* findCareer(std::int32_t careerId) override;
    bool load() override;
    bool loadFrom(const char* path);

private:
    std::map<std::int32_t, CareerCreateInfo> m_careers;
};
