#pragma once
#include "client/entity/IModelCfg.h"

#include <map>

// The model table, "GameConfig/csv/Model.csv": model id to the model's
// resource name and its images, actions and effect groups. Read once.
class ModelCfg : public IModelCfg
{
public:
    // False (logged) when the file does not open; the table then stays empty.
    bool load(const char* path);
    ModelCfgRecord query(std::int32_t id) override;
    std::size_t size() const { return m_rows.size(); }

private:
    std::map<std::int32_t, ModelCfgRecord> m_rows;
};
