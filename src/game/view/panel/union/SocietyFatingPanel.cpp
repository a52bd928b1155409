/*
 * Lists the guilds it is given and sends a declaration of war on the one chosen. The caller
 * supplies the guilds through addItem; the panel itself requests no list. Each row is named by its
 * guild's index in the stored vector, and a tap on its button reads that name to find the guild,
 * checks the player's rank and calls the server.
 */
#include "SocietyFatingPanel.h"

#include <string>

#include "RowPlace.h"
#include "WarToast.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/activityData/GongListData.h"
#include "game/manager/CheckServerManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "gongFtApplyPanel";
constexpr const char* ROW = "gongFtApplyPanel/gongPanel";
constexpr int LIST_X = 46, LIST_Y = 76, LIST_WIDTH = 554, LIST_HEIGHT = 500;
constexpr int LEADER = 2;
}  // namespace

SocietyFatingPanel::SocietyFatingPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    list_ = skin_->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT));
    list_->setPosition(LIST_X, LIST_Y);
}

// Guild and leader names are the players' own: plain text.
void SocietyFatingPanel::addItem(std::vector<Ref<GongListData>> guilds) {
    // The guilds are kept because the rows hold only indexes into them; both must be replaced
    // together, or a tap would name another guild. No entry may be null, as each is dereferenced
    // below.
    guilds_ = std::move(guilds);
    chooseBtns_.clear();
    std::vector<Ref<DisplayObject>> rows;
    for (std::size_t i = 0; i < guilds_.size(); ++i) {
        const GongListData& guild = *guilds_[i];
        auto row = Library::current().create(ROW);
        // Names count from 0 here: the row named "2" stands for guilds_[2].
        row->setName(std::to_string(i));
        shadeRow(*row, i);
        row->part<TextField>("num")->setText(std::to_string(guild.num));
        row->part<TextField>("Gname")->setText(guild.Gname);
        row->part<TextField>("Rname")->setText(guild.Rname);
        row->part<TextField>("level")->setText(std::to_string(guild.level));
        row->part<TextField>("numOfpeople")->setText(std::to_string(guild.numOfpeople));
        auto choose = make<SoundButton>(row->part<Clip>("chooseBtn"));
        choose->on(MouseEvent::CLICK, this, &SocietyFatingPanel::onChoose);
        chooseBtns_.push_back(choose);
        rows.push_back(row);
    }
    list_->addItems(std::move(rows));
}

void SocietyFatingPanel::onChoose(Event& e) {
    auto index = tappedRow(*list_, e);
    if (!index || *index >= guilds_.size()) return;
    // The rank is looked up at the tap, not when the rows are built, so a change of rank since
    // then counts.
    if (RoleData::inst().legionJob != LEADER) return warToast(NOT_LEADER_TEXT);
    CheckServerManager::inst().callServer(ServiceName::LEGION_DECLARE, {{"legionId", guilds_[*index]->societyId}},
                                          {this, &SocietyFatingPanel::onDeclared});
}

// The reply's content is not read; its arrival alone brings up the message.
void SocietyFatingPanel::onDeclared(const Value&) { warToast(DECLARED_TEXT); }
