// The headless driver: the whole client offscreen on the stepped clock, played by a script on standard input.

#include <QTemporaryDir>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Launch.h"
#include "Player.h"
#include "PracticeGateway.h"
#include "Script.h"
#include "platform/app/Host.h"

namespace {
const char* usage =
    "usage: tavrin-drive [client options] < SCRIPT\n"
    "Plays the client offscreen. Without --gateway=URL it starts its own practice gateway; without --storage=DIR\n"
    "it keeps the game's files in a fresh temporary folder. The log goes to standard error; it exits non-zero at\n"
    "the first line that fails and on any error that reached the loop.\n"
    "With --faults=SEED its own gateway delays, drops, refuses or garbles about one answer in ten.\n"
    "Lines: tap PATH | tap X Y | drag X1 Y1 X2 Y2 | type TEXT | wait MS | until PATH | until \"TEXT\" | tree |\n"
    "       shot FILE | sdk switch NAME | sdk expire | monkey N SEED\n"
    "  monkey N SEED  N random taps, drags, texts, waits and account events drawn from SEED, then the way back\n"
    "                 to the world map; it fails telling the last actions and what is shown\n";

// Only the form with "=" counts: "--storage=x" is found, while a bare "--storage" is not, and the
// default is still added.
bool given(const std::vector<std::string>& options, const std::string& key) {
    for (const auto& o : options)
        if (o.rfind("--" + key + "=", 0) == 0) return true;
    return false;
}

// The driver's own option, which the client is not given: the seed of the faults its gateway throws in.
unsigned takeFaults(std::vector<std::string>& options) {
    // Stays 0, which stands for no faults, when the option is absent. The option is removed in the
    // same pass that reads it.
    unsigned seed = 0;
    std::erase_if(options, [&](const std::string& o) {
        if (o.rfind("--faults=", 0) != 0) return false;
        // 9 is the length of "--faults=", so "--faults=42" gives 42. Text that does not start with
        // a number makes std::stoul throw.
        seed = static_cast<unsigned>(std::stoul(o.substr(9)));
        return true;
    });
    return seed;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> options(argv + 1, argv + argc);
    for (const auto& o : options) {
        if (o == "--help") {
            std::cout << usage << "\n" << Launch::usage();
            return 0;
        }
    }
    Host::startHeadless();
    PracticeGateway::practiceKeys();
    // Declared before the gateway and outside the try block, so the folder outlives both the
    // gateway and the player that keep files in it.
    QTemporaryDir scratch;
    std::unique_ptr<PracticeGateway> gateway;
    int code = 0;
    try {
        // Taken out before the options reach the player, even when --gateway is given and the seed
        // goes unused. It stands inside the try block so that a bad seed ends in a message and
        // exit code 1.
        unsigned faults = takeFaults(options);
        if (!given(options, "storage")) options.push_back("--storage=" + scratch.filePath("storage").toStdString());
        if (!given(options, "gateway")) {
            gateway = std::make_unique<PracticeGateway>(scratch.filePath("gateway").toStdString(), 1, faults);
            // The address is known only once the gateway is up, so it has to start before the
            // player is made from these options.
            options.push_back("--gateway=" + gateway->url());
        }
        Player player(options);
        Script script(player, std::cout);
        code = script.run(std::cin, std::cerr) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "tavrin-drive: " << e.what() << "\n";
        code = 1;
    }
    // The player went with the try block, so the client is gone before its gateway stops, and the
    // gateway stops before the host does.
    gateway.reset();
    Host::stop();
    return code;
}
