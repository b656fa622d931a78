#include "client/core/log/Client.h"

Client::Client() : Tessel::TraceLogSource("<Client>") {}

Client& Client::instance()
{
    static Client source;
    return source;
}
