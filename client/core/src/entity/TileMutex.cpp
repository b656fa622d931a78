#include "client/core/entity/TileMutex.h"

TileMutex& TileMutex::instance()
{
    static TileMutex mutex;
    return mutex;
}
