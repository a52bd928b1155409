#pragma once

namespace httplib {
class Server;
}
class Gateway;

/// Adds the practice hooks under /practice/ to the gateway's server.
void servePracticeHooks(httplib::Server& server, Gateway& gateway);
