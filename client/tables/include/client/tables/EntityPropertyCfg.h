#pragma once
#include "client/tables/IEntityPropertyCfg.h"

#include <string>

// Reads "GameConfig/csv/Property.csv": a property name and its display text.
class EntityPropertyCfg : public IEntityPropertyCfg
{
public:
    static const int EditableCount = 350;

    EntityPropertyCfg();

    std::int32_t getKeyByName(const char* name) override;
    Tessel::String getPropertyText(std::int32_t key) override;
    const std::map<std::int32_t, Tessel::String>& getAllPropertyTexts() override { return m_textByKey; }
    std::uint8_t isEditable(std::int32_t key) override;
    bool create(const char* path);

private:
    std::map<std::string, std::int32_t> m_keyByName;
    std::map<std::int32_t, Tessel::String> m_textByKey;
    std::uint8_t m_editable[EditableCount];
};
