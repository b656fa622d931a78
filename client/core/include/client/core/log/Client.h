#pragma once
#include "tessel/log/LogMacros.h"
#include "tessel/log/LogSource.h"

// "<Client>": the common log source of the client's subsystems.
class Client : public Tessel::TraceLogSource
{
public:
    static Client& instance();

private:
    Client();
};

// A level-5 line on the client's source.
#define CLIENT_LOG_E(...) TESSEL_LOG(::Client::instance(), ::Tessel::LOG_E, __VA_ARGS__)
