/*
 * Builds one row from a shared entry: the constructor fills the skin's texts once and wires two
 * click handlers, and nothing here refreshes the texts later. Both handlers first ask whether the
 * surrounding list is being dragged. After that the button raises an event for its listener, while
 * the head goes straight to the main view.
 */
#include "ArenaCell.h"

#include <string>

#include "game/assets/Assets.h"
#include "game/assets/IconLoader.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/activityData/ArenaList.h"
#include "game/events/CustomEvent.h"
#include "game/view/Main.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "ArenaPanelNew/ArenaPanelNew_arena";
constexpr double HEAD_X = 6, HEAD_Y = 6;
}  // namespace

ArenaCell::ArenaCell(const Ref<ArenaList>& entry) : entry_(entry) {
    skin_ = addChild(Library::current().create(SKIN));
    auto headGrid = skin_->part<Clip>("headGrid");
    head_ = headGrid->addChild(make<IconLoader>(Assets::small(entry_->job, entry_->sex)));
    head_->setMouseEnabled(false);
    head_->setPosition(HEAD_X, HEAD_Y);
    headGrid->on(MouseEvent::CLICK, this, &ArenaCell::onHead);

    // The names are the players' own: plain text.
    skin_->part<TextField>("arenaName")->setText(entry_->roleName + "    Lv." + std::to_string(entry_->level));
    // A title other than the NO_TITLE marker takes the place of the combat power; with the marker,
    // an enterprise of 5200 reads "战斗力： 5200".
    skin_->part<TextField>("lev")->setText(entry_->informationName != ArenaList::NO_TITLE
                                               ? entry_->informationName
                                               : "战斗力： " + std::to_string(entry_->enterprise));
    skin_->part<TextField>("arenaRank")->setText("排名：" + std::to_string(entry_->rank));
    arenaBtn_ = make<SoundButton>(skin_->part<Clip>("arenaBtn"));
    arenaBtn_->on(MouseEvent::CLICK, this, &ArenaCell::onFight);
}

// A drag of the list that ends on a row is no tap on it.
bool ArenaCell::dragged() const {
    // A listed row's parent is the list's inner holder, so the list is the grandparent. Outside a
    // list the result is null and the row counts as not dragged.
    auto* list = parent() ? dynamic_cast<const CustomList*>(parent()->parent()) : nullptr;
    return list && list->touchState() == CustomList::DRAGGING;
}

void ArenaCell::onFight() {
    if (dragged()) return;
    dispatch(CustomEvent(ARENA_FIGHT, entry_->roleId));
}

void ArenaCell::onHead() {
    if (dragged()) return;
    if (auto main = Main::instance()) main->getOtherPlayerInfo(entry_->roleId);
}
