#pragma once

class Gateway;
class Routes;

/// Adds the practice hooks under /practice/ to the gateway's server.
void servePracticeHooks(Routes& routes, Gateway& gateway);
