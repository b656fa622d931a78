#include "client/living/head/CreatureHeadRowReader.h"

#include "client/core/globalprovider/IGlobalProvider.h"
#include "client/living/head/CLivingShow.h"
#include "client/tables/IBiologySystemCfg.h"
#include "client/tables/IConfigFileMgr.h"
#include "client/tables/MonsterCfgRecord.h"

bool CreatureHeadRowReader::operator()(std::int32_t creatureId, CreatureHeadRow& row) const
{
    IConfigFileMgr* tables = m_provider->getConfigFileMgr();
    IBiologySystemCfg* biology = tables ? tables->getBiologyTableCfg() : nullptr;
    const MonsterCfgRecord* monster = biology ? biology->findMonster(creatureId) : nullptr;
    if (!monster)
        return false;
    row = CreatureHeadRow();
    row.title = monster->text3.str();
    row.nameColour = monster->kind12;
    return true;
}
