#pragma once

namespace Tessel
{
// Carries one delegate (and the caller's reference on it) into a server's
// subscribe or unsubscribe; the server keeps or destroys it.
template <class Delegate> struct DelegateHolder
{
    Delegate* delegate = nullptr;

    DelegateHolder() = default;
    explicit DelegateHolder(Delegate* d) : delegate(d) {}
};

// Takes the delegate out of a holder: once passed to a server the caller
// never touches it again.
template <class Delegate> Delegate* takeDelegate(DelegateHolder<Delegate>* holder)
{
    if (!holder)
        return nullptr;
    Delegate* delegate = holder->delegate;
    holder->delegate = nullptr;
    return delegate;
}
} // namespace Tessel
