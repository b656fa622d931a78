#pragma once
#include <string>

// The file every failure of the connection (links, sockets, link thread) is
// appended to, one line "[time(#thread)]:message" per failure.
class LinkErrorFile
{
public:
    static const char* const DefaultPath; // "Log/ClientErr.txt", under the working directory

    // printf-style; the message is cut at 1023 characters. When the file cannot
    // be opened (no "Log" folder) the line is dropped; the folder is not made.
    static void write(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static void setPath(const std::string& path);
    static std::string getPath();
};
