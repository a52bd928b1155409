#pragma once

#include <memory>
#include <string>

/// The practice gateway as a child process on a free loopback port, for the driver and the journeys. It stops
/// when this object goes.
class PracticeGateway {
public:
    /// Starts `tavrin-gateway` from the driver's own folder with a fresh state folder, throwing faults in at random
    /// when `faults` (their seed) is not 0; throws when it does not come up.
    explicit PracticeGateway(const std::string& stateDir, unsigned seed = 1, unsigned faults = 0);
    ~PracticeGateway();

    const std::string& url() const { return url_; }

    /// Makes up practice signing keys when the machine has none; the gateway and the client share them.
    static void practiceKeys();

private:
    struct Process;
    std::unique_ptr<Process> process_;
    std::string url_;
};
