#pragma once
#include <string>

// What the frame asks of its main window.
struct WindowParams
{
    std::string title; // GBK
    int width = 1024;
    int height = 768;
    int x = 0;
    int y = 0;
    bool centred = true;
    bool windowed = true;
};
