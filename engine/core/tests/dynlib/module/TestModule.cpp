// A loadable module for the dynamic-library tests: counts how often it is loaded.
static int s_loads = 0;

__attribute__((constructor)) static void onLoad()
{
    ++s_loads;
}

extern "C" int korvTestModuleLoads()
{
    return s_loads;
}
