#include "platform/net/NetError.h"

#include <cerrno>

namespace Platform
{
int NetError::fromErrno(int err)
{
    switch (err)
    {
    case 0: return Ok;
    case EINTR: return Interrupted;
    case EBADF: return BadHandle;
    case EACCES: return AccessDenied;
    case EFAULT: return BadAddress;
    case EINVAL: return InvalidArgument;
    case EMFILE:
    case ENFILE: return TooManySockets;
#if EAGAIN != EWOULDBLOCK
    case EAGAIN:
#endif
    case EWOULDBLOCK: return WouldBlock;
    // A non-blocking connect in progress is a would-block to the caller.
    case EINPROGRESS: return WouldBlock;
    case EALREADY: return Already;
    case ENOTSOCK: return NotSocket;
    case EMSGSIZE: return MessageSize;
    case ENOPROTOOPT: return NoProtocolOption;
    case EOPNOTSUPP: return NotSupported;
    case EAFNOSUPPORT: return FamilyNotSupported;
    case EADDRINUSE: return AddressInUse;
    case EADDRNOTAVAIL: return AddressNotAvailable;
    case ENETDOWN: return NetworkDown;
    case ENETUNREACH: return NetworkUnreachable;
    case ENETRESET: return NetworkReset;
    case ECONNABORTED: return ConnectionAborted;
    // Writing to a connection the peer has dropped.
    case EPIPE:
    case ECONNRESET: return ConnectionReset;
    case ENOBUFS:
    case ENOMEM: return NoBuffers;
    case EISCONN: return IsConnected;
    case ENOTCONN: return NotConnected;
    case ESHUTDOWN: return Shutdown;
    case ETIMEDOUT: return TimedOut;
    case ECONNREFUSED: return ConnectionRefused;
    case EHOSTDOWN: return HostDown;
    case EHOSTUNREACH: return HostUnreachable;
    default: return Unknown;
    }
}
} // namespace Platform
