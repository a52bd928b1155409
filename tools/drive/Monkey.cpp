#include "Monkey.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Player.h"
#include "game/view/BeginCartoon.h"
#include "game/view/compement/WaitDataPanel.h"
#include "game/view/guide/GuideStoryPanel.h"
#include "platform/clip/Clip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {

// What makes a part take taps: a listener of one of these.
const char* const TAP_EVENTS[] = {MouseEvent::CLICK,       MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                                  TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END,  TouchEvent::TOUCH_TAP,
                                  MouseEvent::DOUBLE_CLICK};

// How strongly a part draws the monkey: buttons lead into other screens, fields take text, and under the guide's
// shade the raised control is nearly all there is to do.
constexpr double BUTTON_WEIGHT = 4;
constexpr double FIELD_WEIGHT = 2;
constexpr double GUIDED_SHARE_PERCENT = 85;
// Each tap warms its part; the warmth cools by this much an action, and a warm part draws the monkey less.
constexpr double COOLING = 0.97;
constexpr double WARMTH_PENALTY = 3;
constexpr int POINTS_TRIED = 3;
constexpr int CHOICES_TRIED = 12;

// The accounts the operator may switch to: the first, and two others that start without a hero.
const char* const ACCOUNTS[] = {"player", "monkey-2", "monkey-3"};

// Text to type: common Chinese characters, Latin letters and digits, and some that markup and names dislike.
const char* const HAN[] = {"云", "中", "客", "青", "衣", "山", "水", "剑", "仙", "道", "风", "月",
                           "龙", "虎", "天", "地", "人", "心", "明", "夜", "花", "雪", "一", "二"};
const char* const ODD[] = {"<", ">", "&", "\"", "'", " ", "/", "\\", "%", "{", "}", "·", "😀"};
const char LATIN[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// What the way back to the world map taps, most wanted first.
const std::vector<std::string> WAY_BACK = {"close", "ok",     "sure", "confirm", "back",  "cancel",
                                           "quit",  "return", "home", "exit",    "leave", "giveup"};
const std::vector<std::string> LOGIN = {"enterBtn", "enterGameBtn"};
const std::vector<std::string> CREATE = {"createBtn"};
const std::vector<std::string> RANDOM_NAME = {"randomBtn"};
// Waiting steps on the way back before it taps whatever takes taps, to get past what has no way out by name.
constexpr int IDLE_STEPS_BEFORE_ANY_TAP = 6;
constexpr int RECOVERY_WAIT_MS = 1000;
// A story is played through as one step of the way back: the intro cartoon runs for some twelve seconds and a
// story panel tells a handful of lines, a tap each, all well within these moments.
constexpr int STORY_MOMENTS = 60;
constexpr int STORY_WAIT_MS = 500;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool inside(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* at = &object; at; at = at->parent())
        if (at == &ancestor) return true;
    return false;
}

const std::string& symbolOf(const DisplayObject& object) {
    static const std::string none;
    auto* clip = dynamic_cast<const Clip*>(&object);
    return clip ? clip->symbol() : none;
}

bool isField(const DisplayObject& object) {
    auto* field = dynamic_cast<const TextField*>(&object);
    return field && field->type() == TextField::Type::Input;
}

bool isButton(const DisplayObject& object) {
    std::string name = lower(object.name());
    return name.ends_with("btn") || name.ends_with("button") || lower(symbolOf(object)).ends_with("button");
}

bool takesTaps(const DisplayObject& object) {
    if (isField(object)) return true;
    return std::any_of(std::begin(TAP_EVENTS), std::end(TAP_EVENTS),
                       [&](const char* type) { return object.hasEventListener(type); });
}

// A hit on the part itself, on something inside it, or on a parent that takes the taps of its children.
bool hits(const DisplayObject* hit, const DisplayObject& object) {
    if (!hit) return false;
    if (inside(*hit, object)) return true;
    for (const DisplayObject* at = object.parent(); at; at = at->parent()) {
        auto* container = dynamic_cast<const Container*>(at);
        if (container && !container->mouseChildren()) return at == hit || inside(*hit, *at);
    }
    return false;
}

// What takes the part's taps: the outermost parent that takes its children's taps for them, or the part itself.
DisplayObject& tapOwner(DisplayObject& object) {
    DisplayObject* owner = &object;
    for (DisplayObject* at = object.parent(); at; at = at->parent()) {
        auto* container = dynamic_cast<Container*>(at);
        if (container && !container->mouseChildren()) owner = at;
    }
    return *owner;
}

// The first shown object of the kind, or none.
template <typename Kind>
Kind* firstOf(const std::vector<DisplayObject*>& order) {
    for (DisplayObject* object : order)
        if (auto* found = dynamic_cast<Kind*>(object)) return found;
    return nullptr;
}

// The names from the client's root down to the part, which is what the monkey tells apart.
std::string keyOf(const DisplayObject& object) {
    std::vector<std::string> names;
    for (const DisplayObject* at = &object; at; at = at->parent())
        if (!at->name().empty()) names.push_back(at->name());
    std::string key;
    for (auto it = names.rbegin(); it != names.rend(); ++it) key += (key.empty() ? "" : "/") + *it;
    if (object.name().empty()) key += "<" + symbolOf(object) + ">";
    return key;
}

// A name that starts with one of the words, or has it as a later word of its own: "closeBtn", "ectypeCloseBtn".
bool nameHas(const DisplayObject& object, const std::vector<std::string>& words) {
    const std::string& name = object.name();
    return std::any_of(words.begin(), words.end(), [&](std::string word) {
        if (lower(name).rfind(lower(word), 0) == 0) return true;
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        return name.find(word) != std::string::npos;
    });
}

}  // namespace

Monkey::Monkey(Player& player, unsigned seed) : player_(player), seed_(seed), random_(seed) {}

void Monkey::run(int count) {
    errorsBefore_ = player_.errors();
    for (int i = 0; i < count; ++i) {
        act();
        ++done_;
        check("action " + std::to_string(done_));
        if (done_ % CHECKPOINT_EVERY == 0 && i + 1 < count && !recover())
            fail("could not get back to the world map at checkpoint " + std::to_string(done_));
    }
    if (!recover()) fail("could not get back to the world map at the end");
    std::fprintf(stderr, "monkey %u: %d actions, %zu parts tapped, back at the world map\n", seed_, done_,
                 heat_.size());
}

void Monkey::act() {
    int roll = below(1000);
    if (roll < 550) return tapSomething();
    if (roll < 670) return tapAnywhere();
    if (roll < 770) return dragSomewhere();
    if (roll < 840) return typeSomething();
    if (roll < 996) return waitAWhile();
    if (roll < 998) return switchAccount();
    expireLogin();
}

void Monkey::tapSomething() {
    auto order = player_.shownObjects();
    auto all = targets(order);
    auto raised = guided(order, all);
    if (!raised.empty() && below(100) < GUIDED_SHARE_PERCENT) {
        if (auto t = choose(raised)) return tap(*t, "guided");
    }
    if (auto t = choose(all)) return tap(*t, "");
    tapAnywhere();
}

void Monkey::tapAnywhere() {
    double x = between(0, Player::DESIGN_WIDTH), y = between(0, Player::DESIGN_HEIGHT);
    std::ostringstream line;
    line << "tap " << static_cast<int>(x) << " " << static_cast<int>(y);
    record(line.str());
    player_.tap(x, y);
}

void Monkey::dragSomewhere() {
    double x1 = between(0, Player::DESIGN_WIDTH), y1 = between(0, Player::DESIGN_HEIGHT), x2 = x1, y2 = y1;
    if (chance(50)) {
        // A swipe across a list or a pager, one way or the other.
        bool across = chance(60);
        double reach = between(120, 480) * (chance(50) ? 1 : -1);
        (across ? x2 : y2) += reach;
    } else {
        x2 = between(0, Player::DESIGN_WIDTH), y2 = between(0, Player::DESIGN_HEIGHT);
    }
    std::ostringstream line;
    line << "drag " << static_cast<int>(x1) << " " << static_cast<int>(y1) << " " << static_cast<int>(x2) << " "
         << static_cast<int>(y2);
    record(line.str());
    player_.drag(x1, y1, x2, y2);
}

void Monkey::typeSomething() {
    DisplayObject* focus = player_.stage().focus();
    if (!focus || !isField(*focus)) {
        std::vector<Target> fields;
        for (const auto& t : targets(player_.shownObjects()))
            if (isField(*t.object)) fields.push_back(t);
        auto field = choose(fields);
        if (!field) return waitAWhile();
        tap(*field, "to type");
    }
    std::string text = someText();
    record("type " + text);
    player_.type(text);
}

void Monkey::waitAWhile() {
    // Mostly a moment, sometimes long enough for a reply, a resend or a timer, now and then a long idle.
    int roll = below(100);
    std::int64_t ms = roll < 75 ? 50 + below(450) : roll < 97 ? 500 + below(2500) : 3000 + below(9000);
    record("wait " + std::to_string(ms));
    player_.wait(ms);
}

void Monkey::switchAccount() {
    std::string account = ACCOUNTS[below(static_cast<int>(std::size(ACCOUNTS)))];
    record("sdk switch " + account);
    player_.sdkSwitch(account);
}

void Monkey::expireLogin() {
    record("sdk expire");
    player_.sdkExpire();
}

std::vector<Monkey::Target> Monkey::targets(const std::vector<DisplayObject*>& order) {
    std::vector<Target> found;
    std::set<DisplayObject*> seen;
    for (DisplayObject* object : order) {
        if (object == &player_.stage() || !object->mouseEnabled() || !takesTaps(*object)) continue;
        DisplayObject& owner = tapOwner(*object);
        // A part without a name of its own counts when its parent has one: a bag cell is the unnamed cell in the
        // named slot "grid_1".
        const DisplayObject* named = owner.name().empty() && symbolOf(owner).empty() ? owner.parent() : &owner;
        if (!named || (named->name().empty() && symbolOf(*named).empty())) continue;
        if (!seen.insert(&owner).second) continue;
        Target t{&owner, 0, 0, keyOf(owner), 1};
        t.weight = isButton(owner) ? BUTTON_WEIGHT : isField(owner) ? FIELD_WEIGHT : 1;
        t.weight /= 1 + WARMTH_PENALTY * heat_[t.key];
        found.push_back(std::move(t));
    }
    return found;
}

// Finds a point where a tap reaches the part, trying its centre first; false when the part is covered.
bool Monkey::place(Target& target) {
    Stage& stage = player_.stage();
    Rect box = target.object->visibleBounds(&stage);
    double left = std::max(0.0, box.x), top = std::max(0.0, box.y);
    double right = std::min<double>(stage.stageWidth(), box.x + box.width);
    double bottom = std::min<double>(stage.stageHeight(), box.y + box.height);
    if (right <= left || bottom <= top) return false;
    for (int tried = 0; tried < POINTS_TRIED; ++tried) {
        Point at = tried == 0 ? Point{(left + right) / 2, (top + bottom) / 2}
                              : Point{between(left, right), between(top, bottom)};
        if (!hits(stage.hitTarget(at), *target.object)) continue;
        Point design = player_.app().globalToLocal(at);
        target.x = design.x;
        target.y = design.y;
        return true;
    }
    return false;
}

// Draws parts by their weights until one takes a tap where it is; hit testing only what is drawn keeps a crowded
// screen cheap.
std::optional<Monkey::Target> Monkey::choose(std::vector<Target> pool) {
    for (int tried = 0; tried < CHOICES_TRIED && !pool.empty(); ++tried) {
        std::size_t at = pick(pool);
        if (place(pool[at])) return pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return std::nullopt;
}

std::optional<Monkey::Target> Monkey::topmost(std::vector<Target> pool) {
    for (auto it = pool.rbegin(); it != pool.rend(); ++it)
        if (place(*it)) return *it;
    return std::nullopt;
}

std::vector<Monkey::Target> Monkey::guided(const std::vector<DisplayObject*>& order,
                                           const std::vector<Target>& all) const {
    std::map<const DisplayObject*, std::size_t> painted;
    for (std::size_t i = 0; i < order.size(); ++i) painted[order[i]] = i;
    std::vector<Target> raised;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (lower(symbolOf(*order[i])).find("guidepanel") == std::string::npos || !order[i]->parent()) continue;
        // The shade's skin lies in the shade, whose parent holds the raised control above it.
        DisplayObject* shade = order[i]->parent();
        DisplayObject* layer = shade->parent();
        if (!layer) continue;
        for (const auto& t : all) {
            if (inside(*t.object, *layer) && !inside(*t.object, *shade) && painted[t.object] > i) raised.push_back(t);
        }
    }
    if (raised.empty()) raised = pointedAt(order, all);
    return raised;
}

// Without a shade (in a battle) the guide's arrow alone shows the control: what lies at the arrow's ends.
std::vector<Monkey::Target> Monkey::pointedAt(const std::vector<DisplayObject*>& order,
                                              const std::vector<Target>& all) const {
    constexpr double REACH = 30;
    std::vector<Target> near;
    Stage& stage = player_.stage();
    const double screen = stage.stageWidth() * stage.stageHeight();
    for (DisplayObject* arrow : order) {
        if (lower(symbolOf(*arrow)).find("guidearrows") == std::string::npos) continue;
        Rect a = arrow->visibleBounds(&stage);
        for (const auto& t : all) {
            if (inside(*t.object, *arrow)) continue;
            Rect b = t.object->visibleBounds(&stage);
            if (b.width * b.height > screen / 4) continue;
            double dx = std::max({0.0, a.x - (b.x + b.width), b.x - (a.x + a.width)});
            double dy = std::max({0.0, a.y - (b.y + b.height), b.y - (a.y + a.height)});
            if (dx <= REACH && dy <= REACH) near.push_back(t);
        }
    }
    return near;
}

std::size_t Monkey::pick(const std::vector<Target>& from) {
    double total = 0;
    for (const auto& t : from) total += t.weight;
    double at = between(0, total);
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (at < from[i].weight) return i;
        at -= from[i].weight;
    }
    return from.size() - 1;
}

void Monkey::tap(const Target& target, const std::string& why) {
    std::ostringstream line;
    line << "tap " << target.key << " at " << static_cast<int>(target.x) << " " << static_cast<int>(target.y);
    if (!why.empty()) line << " (" << why << ")";
    record(line.str());
    heat_[target.key] += 1;
    player_.tap(target.x, target.y);
}

std::string Monkey::someText() {
    int length = chance(10) ? 20 + below(40) : 1 + below(8);
    std::string text;
    for (int i = 0; i < length; ++i) {
        int roll = below(100);
        if (roll < 55)
            text += HAN[below(static_cast<int>(std::size(HAN)))];
        else if (roll < 92)
            text += LATIN[below(static_cast<int>(sizeof(LATIN) - 1))];
        else
            text += ODD[below(static_cast<int>(std::size(ODD)))];
    }
    return text;
}

bool Monkey::atWorldMap() const {
    if (!player_.shows("frontUI") || WaitDataPanel::instance().shown()) return false;
    DisplayObject* bag = player_.search("frontUI/bagBtn");
    if (!bag) return false;
    Stage& stage = player_.stage();
    Rect box = bag->visibleBounds(&stage);
    return hits(stage.hitTarget({box.x + box.width / 2, box.y + box.height / 2}), *bag);
}

bool Monkey::recover() {
    record("recover");
    tappedBack_.clear();
    int idle = 0;
    for (int step = 0; step < RECOVERY_STEPS; ++step) {
        if (atWorldMap()) return true;
        if (!recoveryStep(idle)) {
            player_.wait(RECOVERY_WAIT_MS);
            ++idle;
        }
        check("recovery step " + std::to_string(step + 1));
    }
    return atWorldMap();
}

// One step back towards the world map; false when there was nothing to do but wait.
bool Monkey::recoveryStep(int& idle) {
    if (WaitDataPanel::instance().shown()) return false;
    if (playStory()) {
        idle = 0;
        return true;
    }
    auto order = player_.shownObjects();
    auto all = targets(order);
    std::optional<Target> way = choose(fresh(guided(order, all), TAPS_BACK_A_GUIDED_PART));
    if (!way) way = topmost(fresh(named(all, WAY_BACK)));
    // The login and role creation are the only ways on from where they are shown: they are tried again and again.
    if (!way) way = topmost(named(all, LOGIN));
    if (!way) {
        way = topmost(named(all, CREATE));
        // Role creation: now and then a name of the server's own first, for one the player typed may be refused.
        auto random = topmost(named(all, RANDOM_NAME));
        if (way && random && chance(50)) tap(*random, "back, a name");
    }
    if (!way && idle >= IDLE_STEPS_BEFORE_ANY_TAP) {
        // Nothing by name leads back: what else takes taps, or the veil of a chooser that closes when tapped.
        way = chance(50) ? choose(fresh(all)) : std::nullopt;
        if (!way) {
            tapAnywhere();
            idle = 0;
            return true;
        }
    }
    if (!way) return false;
    ++tappedBack_[way->key];
    tap(*way, "back");
    player_.wait(RECOVERY_WAIT_MS / 2);
    idle = 0;
    return true;
}

// A new hero's opening tells its story with no way out but its end: the intro cartoon, which nothing shortens, and
// the guide's story panels, which a tap takes on a line. Played through, they cost the way back one step each
// instead of its idle waits and stray taps. False when no story is being told.
bool Monkey::playStory() {
    bool told = false;
    for (int moment = 0; moment < STORY_MOMENTS; ++moment) {
        auto order = player_.shownObjects();
        Target line{firstOf<GuideStoryPanel>(order), 0, 0, GuideStoryPanel::SYMBOL};
        if (line.object && place(line))
            tap(line, "back, the story");
        else if (!firstOf<BeginCartoon>(order))
            return told;
        player_.wait(STORY_WAIT_MS);
        check("the story");
        told = true;
    }
    return told;
}

// Leaves out what the way back has tapped often enough already: a button that leads nowhere is not tried forever.
std::vector<Monkey::Target> Monkey::fresh(std::vector<Target> pool, int most) const {
    std::erase_if(pool, [&](const Target& t) {
        auto tapped = tappedBack_.find(t.key);
        return tapped != tappedBack_.end() && tapped->second >= most;
    });
    return pool;
}

std::vector<Monkey::Target> Monkey::named(const std::vector<Target>& all, const std::vector<std::string>& names) const {
    std::vector<Target> found;
    for (const auto& t : all)
        if (nameHas(*t.object, names)) found.push_back(t);
    return found;
}

void Monkey::record(const std::string& action) {
    recent_.push_back(std::to_string(done_ + 1) + ": " + action);
    std::fprintf(stderr, "monkey %u %s\n", seed_, recent_.back().c_str());
    if (recent_.size() > RECENT_ACTIONS) recent_.pop_front();
    for (auto& [key, warmth] : heat_) warmth *= COOLING;
}

void Monkey::check(const std::string& after) {
    if (player_.errors() > errorsBefore_) fail("an error reached the loop after " + after + ": " + player_.lastError());
}

void Monkey::fail(const std::string& what) const {
    std::ostringstream out;
    out << "the monkey of seed " << seed_ << " " << what << "\nthe last actions:\n";
    for (const auto& action : recent_) out << "  " << action << "\n";
    out << "what is shown:\n" << player_.tree();
    throw std::runtime_error(out.str());
}

double Monkey::between(double low, double high) {
    return low + (high - low) * (static_cast<double>(random_()) / static_cast<double>(std::mt19937::max()));
}
