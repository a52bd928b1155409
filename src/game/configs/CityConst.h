#pragma once

/// City ids of the world map; 1001 to 1004 are also the towns.
struct CityConst {
    static constexpr int CITY_WORLD = 1000;
    static constexpr int CITY_MINGHU = 1001;
    static constexpr int CITY_TIANHONG = 1002;
    static constexpr int CITY_LANSHA = 1003;
    static constexpr int CITY_HONGYAN = 1004;
    static constexpr int CITY_CHANYANG = 1005;
    static constexpr int CITY_YANYUN = 1006;
    static constexpr int CITY_YINGYUE = 1007;
    static constexpr int CITY_MANHUANG = 1008;
    static constexpr int CITY_MEIYING = 1009;
};
