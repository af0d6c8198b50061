// The host's release level: answered by a provider the embedding application installs.
#include "framework/host/QVHost.h"

namespace {
const char* NoLevel(int) { return nullptr; }
const char* (*levelProvider)(int) = &NoLevel;
}  // namespace

const char* KalGetGALevel(int which) { return levelProvider(which); }

void QVHostSetReleaseLevelProvider(const char* (*provider)(int)) {
  levelProvider = provider ? provider : &NoLevel;
}
