#pragma once
// Bookkeeping shared by the framework's sessions and the body contexts: while any framework
// session is open, releasing a body's last host reference is deferred to the close of the
// last session.
namespace qv {
void SessionOpened();
void SessionClosed();
bool AnySessionOpen();
} // namespace qv
