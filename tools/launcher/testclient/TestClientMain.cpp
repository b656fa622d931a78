// Stands in for the client under the launcher: takes the hand-over like the
// client does and prints what it got; exits with the code given as argument 2.
#include "client/core/launch/LaunchBlock.h"
#include "client/core/launch/LaunchConfig.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 100;
    LaunchConfig config(std::string(), argv[1]);
    LaunchBlock block;
    if (!config.load(block))
        return 101;
    char cwd[4096];
    std::printf("cwd=%s\naddress=%s\nport=%d\nserver=%s\nlogin2=%s\n", ::getcwd(cwd, sizeof(cwd)) ? cwd : "?",
                block.getAddress().c_str(), block.getPort(), config.getServerName().c_str(),
                reinterpret_cast<const char*>(block.data() + LaunchBlock::LoginField2Offset));
    return std::atoi(argv[2]);
}
