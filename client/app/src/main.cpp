// The client's entry point: crash reports, the launch hand-over, then the frame.
#include "client/core/frame/CDriverFrame.h"
#include "client/core/globalprovider/GlobalProvider.h"
#include "client/core/world3d/GameWorld3d.h"
#include "client/core/launch/ClientCommandLine.h"
#include "client/entities/EntityInstall.h"
#include "client/living/LivingInstall.h"
#include "client/pages/LoginRoadPages.h"
#include "client/scenesystems/SceneSystems.h"
#include "platform/process/QuitSignal.h"
#include "platform/time/Clock.h"
#include "tessel/crashdump/CrashDump.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    ClientCommandLine commandLine;
    if (!commandLine.parse(argc, argv, stdout, stderr))
        return commandLine.exitCode();
    const std::string& folder = commandLine.dataFolder();
    if (!folder.empty() && ::chdir(folder.c_str()) != 0)
    {
        std::fprintf(stderr, "korvellin-client: cannot enter client folder %s: %s\n", folder.c_str(),
                     std::strerror(errno));
        return -1;
    }
    std::srand(static_cast<unsigned>(Platform::Clock::tickMs()));
    Tessel::installCrashDump();
    Tessel::setCrashDumpLocation(".", "Client", true);
    Platform::QuitSignal::install();

    GlobalProvider& provider = GlobalProvider::instance();
    if (!provider.loadLaunchConfig())
    {
        if (provider.getLaunchConfig().isHandOverMissing())
            std::fprintf(stderr, "korvellin-client: this client folder is set up for the launcher (config/Game.ini "
                                 "[userLancher] value=1): start it with korv-launcher --dir FOLDER -- "
                                 "korvellin-client, or set value=0 to start it by hand\n");
        return -1;
    }

    // The 3D world lives as long as the registry uses it; the registry's shutdown ends it.
    GameWorld3d world;
    provider.services().gameWorld3d = &world;
    world.setProvider(&provider);

    // Entities of the game world, made by the registry's entity factory.
    installEntities(provider);
    installLiving(provider);

    // Walks, regions and the scene's music, handed to the registry before it starts.
    SceneSystems sceneSystems(provider);

    // The log-in, character and game pages; they outlive the frame.
    LoginRoadPages pages(provider);
    provider.pageManager().setPageMakers(pages.makers());

    CDriverFrame* frame = new CDriverFrame(provider);
    if (!frame->init())
    {
        frame->shutdown();
        delete frame;
        return -1;
    }
    frame->run();
    frame->shutdown();
    delete frame;
    return 0;
}
