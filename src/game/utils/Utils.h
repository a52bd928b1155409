#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

class Container;
class DisplayObject;
class HeroData;
class Timeline;

/// Text, number and clip helpers that screens share.
class Utils {
public:
    /// The toast markup around `content`: a font tag with the colour in lower-case hex without leading zeros,
    /// size 28 and bold. `content` goes in as it is, so it may carry markup of its own: text that comes from
    /// outside (a player's name, a server's message) is to be passed through `escape` first. `isbold` is kept
    /// for the callers' sake and changes nothing.
    static std::string getHtmlText(std::string_view content, std::uint32_t color, bool isbold = false);
    /// The hero's table name in the colour of its quality; the plain name past the known qualities.
    static std::string getHeroName(const HeroData& hero);
    /// Outside text made safe to join into markup.
    static std::string escape(std::string_view text);
    /// The name of the object's class without its package (a record's by its registered name).
    static std::string getClassName(const Object& object);

    /// Pops the object up: at once (in a hundredth of a second) to `startScale` around its centre and
    /// `startAlpha`, where `start` runs, then in 0.2 s to `endScale` and `endAlpha`, where `complete` runs.
    static Ref<Timeline> scaleObject(DisplayObject& object, double startScale = 0.1, double endScale = 1,
                                     double startAlpha = 0.1, double endAlpha = 1, Callback<> complete = {},
                                     Callback<> start = {});

    /// Stops the container, when it is a clip, at its first frame, and every clip nested in it.
    static void stopClips(Container& container);
    /// Plays the container, when it is a clip, and every clip nested in it, each from where it stands.
    static void playClips(Container& container);
    /// The top-up shortcut; there is no top-up in this client.
    static void goChongZhi() {}

    /// The time left until the server time `t` (milliseconds): step 3 "HH:MM:SS", 2 "MM:SS", 1 "SS".
    static std::string formatCoolDown(double t, int step = 3);
    /// As `formatCoolDown`, with a day or more shown as days + "天" + the hours of the day.
    static std::string formatTime(double t, int step = 3);

    /// Greys a display object with one colour-matrix filter; `unGray` takes every filter off.
    static void gray(DisplayObject& object);
    static void unGray(DisplayObject& object);
    /// The grey of a picked strip cell: red, green and blue each made of 0.3 of the red and 0.6 of the green, and
    /// none of the blue.
    static void pickGray(DisplayObject& object);

    /// `old` with as many decimals as `op` has in its text.
    static std::string toNumber(double old, double op);
    /// From a million up, the language's text for that many ten-thousands ("content_util_tip1" with the whole
    /// number of ten-thousands); below, the number as it is.
    static std::string toBigDigital(double n);
    /// A fraction as a whole percentage, cut toward zero once the float noise of × 100 is cleared, so that 0.07
    /// reads 7 and 0.29 reads 29, never 6 or 28. Not a number reads 0.
    static std::int64_t wholePercent(double fraction);
    /// The same followed by "%": "7%". With `whole` false the fraction of a percent stays: 0.055 reads "5.5%",
    /// 0.07 still "7%".
    static std::string percentText(double fraction, bool whole = true);
    static double ceilWithBase(double target, double base);
    static double floorWithBase(double target, double base);
};
