#include "SocketManager.h"

#include "platform/core/Runtime.h"

SocketManager& SocketManager::instance() { return Runtime::current().single<SocketManager>(); }
