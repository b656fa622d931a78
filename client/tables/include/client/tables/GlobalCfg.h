#pragma once
#include "client/tables/IGlobalCfg.h"
#include "tessel/property/CPropertySet.h"

// The global configuration table: one row a value (key, description, type
// 1 int / 3 float / 133 text, value), kept in a property set by key; readers
// ask it with their own default.
class GlobalCfg : public IGlobalCfg
{
public:
    Tessel::CPropertySet& getProperties() override { return m_properties; }
    bool create(const char* path) override;

private:
    Tessel::CPropertySet m_properties;
};
