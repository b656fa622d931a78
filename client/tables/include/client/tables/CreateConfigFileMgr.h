#pragma once
#include "client/tables/TableServices.h"

class IConfigFileMgr;

// Makes the table registry on the tracked pool under "ConfigFileMgr"; null
// when the pool yields nothing. Loads nothing. The registry is never freed.
IConfigFileMgr* createConfigFileMgr(const TableServices& services = TableServices());
