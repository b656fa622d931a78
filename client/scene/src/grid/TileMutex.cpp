#include "client/scene/TileMutex.h"

TileMutex& TileMutex::instance()
{
    static TileMutex mutex;
    return mutex;
}
