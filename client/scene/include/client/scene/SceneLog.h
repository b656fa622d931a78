#pragma once
#include "tessel/log/LogMacros.h"

// The log source of the scene subsystem's lines: the program-wide one until the client
// core hands over its own "<Client>" source at start-up (it lives above this library).
Tessel::LogSource& sceneLog();
// Null goes back to the program-wide source. Set before any worker thread starts.
void setSceneLog(Tessel::LogSource* source);

// A level-5 line on the scene's source.
#define SCENE_LOG_E(...) TESSEL_LOG(::sceneLog(), ::Tessel::LOG_E, __VA_ARGS__)
