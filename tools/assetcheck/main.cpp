// tavrin-assetcheck TABLES ROOT: fails when a row of the practice tables names a picture, sound or animation that
// the bake did not put under ROOT, naming each such file with its table, row and column.
#include <cstdio>
#include <exception>

#include "AssetCheck.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavrin-assetcheck TABLES ROOT\n");
        return 2;
    }
    try {
        auto missing = missingAssets(readTables(argv[1]), argv[2]);
        for (const auto& each : missing) std::fprintf(stderr, "%s\n", describe(each).c_str());
        return missing.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
