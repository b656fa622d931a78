#pragma once

class IGlobalProvider;
class IMainPlayerProvider;

// The main player's windows, or null with a log line while they are not built.
IMainPlayerProvider* mainPlayerWindows(IGlobalProvider& provider);
