/*
 * Runs the client without a window and plays it in steps of 33 ms of game time. Touches, text and
 * operator events pass through `input`, which times them, and a call to `frame` follows, which
 * advances the clock, lets requests in flight proceed and reports the cost. Parts are looked up
 * afresh each time in the list of shown objects, kept in paint order, so that a later match lies
 * over an earlier one. The waiting calls loop on `frame` and measure their limits in game time,
 * not real time.
 */
#include "Player.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Launch.h"
#include "Monkey.h"
#include "platform/app/Host.h"
#include "platform/app/LaunchOptions.h"
#include "platform/clip/Clip.h"
#include "platform/core/Runtime.h"
#include "platform/display/FramePump.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"
#include "platform/net/EventPump.h"
#include "platform/sdk/StandInSdk.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"

namespace {
// Opaque black as 0xAARRGGBB. `paintedNow` uses it as well, so that its pixels can be compared
// with those of `lastFrame`.
constexpr std::uint32_t BARS = 0xff000000;
// Real time given to requests in flight at each frame of game time.
constexpr int REAL_MS_A_FRAME = 1;

// Empty parts are dropped, so "/a//b/" gives the same as "a/b". An empty path gives no parts at
// all, and `search` then answers with the stage itself.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// What is shown, parents before children: the order in which it is painted.
void shown(DisplayObject& object, std::vector<DisplayObject*>& out) {
    // Returning here leaves out the whole subtree: a visible child of a hidden parent is not
    // listed.
    if (!object.visible() || object.isMask()) return;
    out.push_back(&object);
    if (auto* container = dynamic_cast<Container*>(&object))
        for (const auto& child : container->children()) shown(*child, out);
}

bool matches(const DisplayObject& object, const std::string& segment) {
    if (object.name() == segment) return true;
    // A symbol of the kit or of a shared file answers to its own name too: "button" finds "kit/button".
    auto* clip = dynamic_cast<const Clip*>(&object);
    if (!clip) return false;
    const std::string& symbol = clip->symbol();
    // The character before the ending must be a slash: "button" finds "kit/button" but not
    // "kit/bigbutton". The symbol has to be longer than the segment, or the index would run below
    // zero.
    return symbol == segment || (symbol.size() > segment.size() && symbol.ends_with(segment) &&
                                 symbol[symbol.size() - segment.size() - 1] == '/');
}

// An object counts as inside itself; callers that need a true descendant must exclude that case.
bool inside(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* at = &object; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

StandInSdk& standIn() {
    auto* sdk = dynamic_cast<StandInSdk*>(&OperatorSdk::current());
    if (!sdk) throw std::runtime_error("the client does not play against the stand-in operator");
    return *sdk;
}

std::string describe(const DisplayObject& object) {
    std::string text = object.name().empty() ? "(unnamed)" : object.name();
    if (auto* clip = dynamic_cast<const Clip*>(&object)) text += " <" + clip->symbol() + ">";
    return text;
}

using RealClock = std::chrono::steady_clock;

double msSince(RealClock::time_point start) {
    return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

// Processor time of the calling thread stands still while the thread sleeps, which lets `frame`
// leave idle waiting out of the cost.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}
}  // namespace

struct Player::Held {
    std::vector<std::string> log;
    Ref<Stage> stage;
    Ref<OffscreenSurface> surface;
    Ref<FramePump> pump;
    std::function<void(const FrameCost&)> observe;
    // Real time the input since the last frame took.
    double inputMs = 0;
};

Player::Player(const std::vector<std::string>& options) {
    Host::startHeadless();
    runtime_ = std::make_unique<Runtime>();
    held_ = std::make_unique<Held>();
    // The sink keeps a bare pointer to the log, so `held_` must exist before it is set and must
    // outlive it.
    runtime_->setTraceSink([log = &held_->log](std::string_view line) {
        log->emplace_back(line);
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    runtime_->turn([&] {
        // The options have to be read first, because the stage takes its size from them and falls
        // back to the design size when none is given.
        LaunchOptions::current().read(options);
        auto size = LaunchOptions::current().size();
        held_->stage = make<Stage>();
        held_->stage->resize(size ? size->width : DESIGN_WIDTH, size ? size->height : DESIGN_HEIGHT);
        // Black bars around the design, as in the window.
        held_->surface = make<OffscreenSurface>(1, BARS);
        held_->pump = make<FramePump>(held_->stage, held_->surface);
        held_->pump->start();
        Launch::start(*held_->stage);
        held_->stage->resize(held_->stage->stageWidth(), held_->stage->stageHeight());
        held_->stage->activate();
    });
}

Player::~Player() {
    // What the tear-down says goes to standard error only: the kept log goes with the rest.
    runtime_->setTraceSink({});
    // The sink pointed into this object, hence it is cleared before. The stage, surface and pump
    // go while the runtime still exists.
    held_.reset();
    runtime_.reset();
}

// The first child of the stage is the client's root. Its local coordinates are the design pixels
// in which callers give positions.
DisplayObject& Player::app() const {
    auto root = held_->stage->childAt(0);
    if (!root) throw std::runtime_error("the client is not on the stage");
    return *root;
}

std::vector<DisplayObject*> Player::shownObjects() const {
    std::vector<DisplayObject*> order;
    shown(*held_->stage, order);
    return order;
}

Stage& Player::stage() const { return *held_->stage; }

// Narrows the matches level by level. For "shop/button", `found` is first the stage, then every
// shown part answering to "shop", then every "button" at any depth below one of those. Each list
// keeps the paint order, so the last entry is the topmost match. Null as soon as a level matches
// nothing.
DisplayObject* Player::search(const std::string& path) const {
    std::vector<DisplayObject*> order;
    shown(*held_->stage, order);
    std::vector<DisplayObject*> found{held_->stage.get()};
    for (const auto& segment : split(path)) {
        std::vector<DisplayObject*> next;
        for (DisplayObject* object : order) {
            if (!matches(*object, segment)) continue;
            // Without `f != object` a single part would satisfy two equal segments: "list/list"
            // must mean one list within another.
            bool under = std::any_of(found.begin(), found.end(),
                                     [&](DisplayObject* f) { return f != object && inside(*object, *f); });
            if (under) next.push_back(object);
        }
        found = std::move(next);
        if (found.empty()) return nullptr;
    }
    return found.back();
}

// Walks backwards through the paint order, so the topmost field wins. Part of the text is enough,
// and an empty text matches the topmost field whatever it says.
DisplayObject* Player::searchText(const std::string& text) const {
    std::vector<DisplayObject*> order;
    shown(*held_->stage, order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* field = dynamic_cast<TextField*>(*it);
        if (field && field->text().find(text) != std::string::npos) return field;
    }
    return nullptr;
}

// Looks only at the present moment and steps no time; for a part that is still to appear, call
// `until` first.
DisplayObject& Player::find(const std::string& path) const {
    DisplayObject* object = search(path);
    if (!object) throw std::runtime_error("nothing shown matches " + path);
    return *object;
}

bool Player::shows(const std::string& path) const { return search(path) != nullptr; }

Player& Player::tap(const std::string& path) { return tapCentre(find(path), path); }

Player& Player::tap(const DisplayObject& part) { return tapCentre(part, describe(part)); }

Player& Player::tapCentre(const DisplayObject& target, const std::string& what) {
    // Bounds and centre are in stage coordinates, as the hit test needs them; they become design
    // pixels only for `tap`.
    Rect box = target.visibleBounds(held_->stage.get());
    Point centre{box.x + box.width / 2, box.y + box.height / 2};
    DisplayObject* hit = held_->stage->hitTarget(centre);
    // A button that takes the taps of its drawing is hit for it; anything else over the part covers it.
    if (!hit || (!inside(*hit, target) && !inside(target, *hit)))
        throw std::runtime_error(what + " is covered by " + (hit ? describe(*hit) : "nothing"));
    Point design = app().globalToLocal(centre);
    return tap(design.x, design.y);
}

Player& Player::tap(double x, double y) {
    press(x, y, x, y);
    return *this;
}

Player& Player::drag(double x1, double y1, double x2, double y2) {
    press(x1, y1, x2, y2);
    return *this;
}

// A tap takes two frames, one after the touch begins and one after it ends; a drag takes ten, with
// eight moves between. Both points are converted once at the start, so the path on the stage stays
// fixed even if the client's root moves meanwhile.
void Player::press(double x, double y, double toX, double toY) {
    Stage& stage = *held_->stage;
    Point from = app().localToGlobal({x, y});
    Point to = app().localToGlobal({toX, toY});
    input([&] { stage.touchBegin(0, from); });
    frame();
    if (from != to) {
        constexpr int STEPS = 8;
        for (int i = 1; i <= STEPS; ++i) {
            input([&] {
                // Even steps along the line: from x 0 to 80 the moves land on 10, 20 and so on up
                // to 80.
                stage.touchMove(0, {from.x + (to.x - from.x) * i / STEPS, from.y + (to.y - from.y) * i / STEPS});
            });
            frame();
        }
    }
    input([&] { stage.touchEnd(0, to); });
    frame();
}

Player& Player::sdkSwitch(const std::string& account) {
    input([&] { runtime_->turn([&] { standIn().switchAccount(account); }); });
    frame();
    return *this;
}

Player& Player::sdkExpire() {
    input([&] { runtime_->turn([&] { standIn().expire(); }); });
    frame();
    return *this;
}

Player& Player::type(const std::string& text) {
    input([&] { held_->stage->commitText(text); });
    frame();
    return *this;
}

// Adds to the sum, so several inputs before one frame are all charged to that frame.
void Player::input(const std::function<void()>& give) {
    const auto start = RealClock::now();
    give();
    held_->inputMs += msSince(start);
}

// With 2 ms of input, a clock step of 5 ms and 1 ms of processor time for replies, the reported
// cost is 8 ms, however long the moment for requests lasted.
void Player::frame() {
    const int presented = held_->surface->frames();
    const auto start = RealClock::now();
    runtime_->clock().advanceBy(FRAME_MS);
    FrameCost cost{held_->inputMs + msSince(start), false};
    const double cpu = threadCpuMs();
    EventPump::runFor(REAL_MS_A_FRAME);
    cost.ms += threadCpuMs() - cpu;
    cost.painted = held_->surface->frames() != presented;
    // Cleared before the observer runs, so input given from within the observer counts towards the
    // next frame.
    held_->inputMs = 0;
    if (held_->observe) held_->observe(cost);
}

void Player::onFrame(std::function<void(const FrameCost&)> observe) { held_->observe = std::move(observe); }

// Rounds up to whole frames: 100 ms takes four of them, 132 ms of game time. Zero or less steps
// nothing.
Player& Player::wait(std::int64_t ms) {
    for (std::int64_t waited = 0; waited < ms; waited += FRAME_MS) frame();
    return *this;
}

Player& Player::until(const std::string& path) {
    // Looks before stepping, so a part already shown costs no time.
    for (std::int64_t waited = 0; !shows(path); waited += FRAME_MS) {
        if (waited >= UNTIL_LIMIT_MS) throw std::runtime_error(path + " did not show within two minutes");
        frame();
    }
    return *this;
}

Player& Player::until(const std::function<bool()>& done, const std::string& what) {
    // `done` is asked before each frame and once more before giving up, so it runs often and
    // should not change what it asks about.
    for (std::int64_t waited = 0; !done(); waited += FRAME_MS) {
        if (waited >= UNTIL_LIMIT_MS) throw std::runtime_error(what + " did not happen within two minutes");
        frame();
    }
    return *this;
}

Player& Player::untilText(const std::string& text) {
    for (std::int64_t waited = 0; !searchText(text); waited += FRAME_MS) {
        if (waited >= UNTIL_LIMIT_MS) throw std::runtime_error("\"" + text + "\" did not show within two minutes");
        frame();
    }
    return *this;
}

Player& Player::monkey(unsigned seed, int count) {
    Monkey(*this, seed).run(count);
    return *this;
}

std::string Player::tree() const {
    std::vector<DisplayObject*> order;
    shown(*held_->stage, order);
    std::ostringstream out;
    for (DisplayObject* object : order) {
        if (object == held_->stage.get()) continue;
        int depth = 0;
        // Counts the ancestors below the stage: the client's root is not indented, its children
        // are by two spaces.
        for (const DisplayObject* at = object->parent(); at && at != held_->stage.get(); at = at->parent()) ++depth;
        Rect box = object->visibleBounds(&app());
        out << std::string(depth * 2, ' ') << describe(*object) << " [" << box.x << "," << box.y << " " << box.width
            << "x" << box.height << "]";
        if (auto* field = dynamic_cast<TextField*>(object); field && !field->text().empty())
            out << " \"" << field->text() << "\"";
        out << "\n";
    }
    return out.str();
}

// Paints at once instead of waiting for a frame. `frame` reads the surface's count at its own
// start, so this picture does not make the next frame count as painted.
void Player::shot(const std::string& file) {
    held_->surface->present(*held_->stage);
    held_->stage->painted();
    if (!held_->surface->save(file)) throw std::runtime_error("cannot write " + file);
}

namespace {
// Row by row: the pixel at x, y has the index y * width + x.
std::vector<std::uint32_t> pixelsOf(const OffscreenSurface& surface) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(surface.width()) * surface.height());
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) pixels.push_back(surface.pixel(x, y));
    return pixels;
}
}  // namespace

std::vector<std::uint32_t> Player::lastFrame() const { return pixelsOf(*held_->surface); }

std::vector<std::uint32_t> Player::paintedNow(bool whole) const {
    // A surface of its own keeps the picture that `lastFrame` reads untouched.
    auto now = make<OffscreenSurface>(1, BARS);
    if (whole)
        now->presentWhole(*held_->stage);
    else
        now->present(*held_->stage);
    return pixelsOf(*now);
}

// Only the topmost match counts: if that is no text field this throws, even when a text field lies
// under it at the same path.
std::string Player::textOf(const std::string& path) const {
    auto* field = dynamic_cast<TextField*>(&find(path));
    if (!field) throw std::runtime_error(path + " is not a text");
    return field->text();
}

// The reference goes on growing as the client logs and ends with the player; copy it to keep a
// state.
const std::vector<std::string>& Player::log() const { return held_->log; }

int Player::errors() const { return runtime_->errorsReached(); }
std::string Player::lastError() const { return runtime_->lastError(); }
