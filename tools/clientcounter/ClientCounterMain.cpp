// Stand-in client for the running-client counter tests.
//   korv_clientcounter          claims a slot, prints "slot N", holds it until stdin closes
//   korv_clientcounter --exports  prints whether both counter functions are exported
#include "tessel/process/ClientCounter.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace
{
// The exported names carry the C++ signatures.
const char* const ExportedNames[] = {"_Z15ControlCreatingv", "_Z18CloseControlHandlev"};

int checkExports()
{
    void* self = ::dlopen(nullptr, RTLD_NOW);
    bool all = self != nullptr;
    for (const char* name : ExportedNames)
    {
        const bool found = self && ::dlsym(self, name);
        std::printf("%s %s\n", name, found ? "exported" : "missing");
        all = all && found;
    }
    return all ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--exports") == 0)
        return checkExports();
    const ClientExistNumber taken = ControlCreating();
    std::printf("slot %d\n", static_cast<int>(taken));
    std::fflush(stdout);
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof(buffer)) > 0)
    {
    }
    CloseControlHandle();
    return 0;
}
