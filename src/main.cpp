// The game client.

#include <cstdio>
#include <cstring>

#include "Launch.h"
#include "platform/app/App.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Launch::usage(), stdout);
            return 0;
        }
    }
    // Checked before `App::run`, so a missing setting ends the program with code 2 before any
    // window is made; `--help` is answered earlier and needs no setting.
    if (auto missing = Launch::missingSetting()) {
        std::fprintf(stderr, "tavrin: the setting %s is not set; the client cannot sign its commands without it\n",
                     missing->c_str());
        return 2;
    }
    return App::run(argc, argv, &Launch::start);
}
