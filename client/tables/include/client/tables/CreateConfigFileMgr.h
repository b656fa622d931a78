#pragma once

class IConfigFileMgr;

// Makes the table registry on the tracked pool under "ConfigFileMgr"; null
// when the pool yields nothing. Loads nothing. The registry is never freed.
IConfigFileMgr* createConfigFileMgr();
