#include "SequencePanel.h"

#include <algorithm>
#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "platform/tween/Tween.h"

namespace {
constexpr double SELF_BG_Y = -14;
constexpr double HEAD_X = 2;
constexpr double HEAD_Y = 3;
// The hero's head is drawn for the bag and the character screen; on the bar it must fit one place.
constexpr double HEAD_SCALE = 0.6;
constexpr double FACE_X = 3;
constexpr double FACE_Y = 10;
}  // namespace

void SequencePanel::starSequence(std::vector<std::int32_t> list, ByUnit kinds, ByUnit sides, std::int32_t selfUid,
                                 ByUnit slots) {
    for (const Icon& icon : icons_) removeChild(icon.view.get());
    icons_.clear();
    list_ = std::move(list);
    kinds_ = std::move(kinds);
    sides_ = std::move(sides);
    slots_ = std::move(slots);
    selfUid_ = selfUid;
    for (std::size_t n = 0; n < SHOWN; ++n) showNext();
}

void SequencePanel::sequenceMove() {
    if (icons_.empty()) return;
    showNext();
    dropIconAt(0);
}

void SequencePanel::deathMove(std::int32_t uId) {
    std::erase(list_, uId);
    for (std::size_t i = 0; i < icons_.size();) {
        if (icons_[i].uId != uId) {
            ++i;
            continue;
        }
        showNext();
        dropIconAt(i);
    }
}

void SequencePanel::clear() {
    list_.clear();
    for (const Icon& icon : icons_) removeChild(icon.view.get());
    icons_.clear();
}

std::vector<std::int32_t> SequencePanel::shownUnits() const {
    std::vector<std::int32_t> units;
    for (const Icon& icon : icons_) units.push_back(icon.uId);
    return units;
}

// Takes the front of the forecast onto the right end of the bar; an empty forecast adds nothing.
void SequencePanel::showNext() {
    if (list_.empty()) return;
    std::int32_t uId = list_.front();
    list_.erase(list_.begin());
    Ref<Sprite> view = iconOf(uId);
    view->setX(double(icons_.size()) * SPACING);
    addChild(view);
    icons_.push_back({uId, view});
}

// The player's own unit shows the hero's head on its own ground; any other unit its side and slot.
Ref<Sprite> SequencePanel::iconOf(std::int32_t uId) const {
    auto view = make<Sprite>();
    if (uId == selfUid_) {
        auto bg = view->addChild(make<IconLoader>(Assets::sequence("selfBg")));
        bg->setY(SELF_BG_Y);
        auto head = view->addChild(make<IconLoader>(Assets::iconHead(HeroDataNew::inst().job, RoleData::inst().sex)));
        head->setPosition(HEAD_X, HEAD_Y);
        head->setScale(HEAD_SCALE);
        return view;
    }
    view->addChild(make<IconLoader>(Assets::sequence("otherBg")));
    std::string side = lookUp(sides_, uId) == 2 ? "2" : "1";
    auto face = view->addChild(make<IconLoader>(Assets::sequence(side + std::to_string(lookUp(slots_, uId)))));
    face->setX(FACE_X);
    face->setY(FACE_Y);
    return view;
}

// The icons to the right of the one that goes slide one place left.
void SequencePanel::dropIconAt(std::size_t index) {
    removeChild(icons_[index].view.get());
    icons_.erase(icons_.begin() + std::ptrdiff_t(index));
    for (std::size_t i = index; i < icons_.size(); ++i)
        Tween::to(icons_[i].view, SLIDE_SECONDS, Value::object({{"x", double(i) * SPACING}}));
}

std::int32_t SequencePanel::lookUp(const ByUnit& map, std::int32_t uId) {
    auto found = map.find(uId);
    return found == map.end() ? 0 : found->second;
}
