#pragma once

namespace Platform
{
// Socket error codes as the client reports them (the Winsock numbers).
class NetError
{
public:
    enum : int
    {
        Ok = 0,
        IoPending = 997,
        Interrupted = 10004,
        BadHandle = 10009,
        AccessDenied = 10013,
        BadAddress = 10014,
        InvalidArgument = 10022,
        TooManySockets = 10024,
        WouldBlock = 10035,
        InProgress = 10036,
        Already = 10037,
        NotSocket = 10038,
        MessageSize = 10040,
        NoProtocolOption = 10042,
        NotSupported = 10045,
        FamilyNotSupported = 10047,
        AddressInUse = 10048,
        AddressNotAvailable = 10049,
        NetworkDown = 10050,
        NetworkUnreachable = 10051,
        NetworkReset = 10052,
        ConnectionAborted = 10053,
        ConnectionReset = 10054,
        NoBuffers = 10055,
        IsConnected = 10056,
        NotConnected = 10057,
        Shutdown = 10058,
        TimedOut = 10060,
        ConnectionRefused = 10061,
        HostDown = 10064,
        HostUnreachable = 10065,
        // An errno with no counterpart: reported as 10000 + errno would collide, so one code.
        Unknown = 10100,
    };

    // The code for a POSIX errno value (0 for 0).
    static int fromErrno(int err);
};
} // namespace Platform
