#pragma once

// The running-client counter: three machine-wide slots, one claimed per
// running client. Both functions are exported from the client executable by
// name (it must be linked with ENABLE_EXPORTS / -rdynamic), so that programs
// loaded into or driving the process can call them.

// How many slots were already taken when ControlCreating ran (3: all taken, none claimed).
enum ClientExistNumber
{
    ClientExistNone = 0,
    ClientExistOne = 1,
    ClientExistTwo = 2,
    ClientExistThree = 3,
};

// Claims the first free slot and says how many were taken before it.
__attribute__((visibility("default"))) ClientExistNumber ControlCreating();
// Gives the claimed slot back, if any.
__attribute__((visibility("default"))) void CloseControlHandle();
