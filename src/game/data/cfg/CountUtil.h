#pragma once

#include <cstdint>

/// Two lookups over the tables of star and equipment costs.
class CountUtil {
public:
    /// The experience a hero of `quality` needs at `star`; 0 when no row gives it.
    static std::int32_t countHeroExpNeed(std::int32_t quality, std::int32_t star);
    /// The silver a piece of `quality` needs at `star`; 0 when no row gives it.
    static std::int32_t countEquipSilver(std::int32_t quality, std::int32_t star);
};
