/*
 * Sends the position chosen for one named member and records the outcome in the guild data other
 * views read. The three position buttons share one request, and the view stays open until its
 * reply is read. The back button and a successful change leave by the same close event, raised on
 * the parent.
 */
#include "ChangePosView.h"

#include "InfoView.h"
#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/SoundButton.h"
#include "game/events/CustomEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/ReplyReader.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"

namespace {
constexpr const char* SKIN = "unionChangePos";
// Covers the values of MEMBER, VICE_LEADER and LEADER; a new position needs this range widened, or
// its reply is refused.
constexpr ReplyReader::Range POSITION = {0, 2};
}  // namespace

ChangePosView::ChangePosView(std::string name) : name_(std::move(name)) {
    skin_ = addChild(Library::current().create(SKIN));
    post1_ = make<SoundButton>(skin_->part<Clip>("post1"));
    post1_->on(MouseEvent::CLICK, this, &ChangePosView::onLeader);
    post2_ = make<SoundButton>(skin_->part<Clip>("post2"));
    post2_->on(MouseEvent::CLICK, this, &ChangePosView::onViceLeader);
    post3_ = make<SoundButton>(skin_->part<Clip>("post3"));
    post3_->on(MouseEvent::CLICK, this, &ChangePosView::onMember);
    backBtn_ = make<SoundButton>(skin_->part<Clip>("backBtn"));
    backBtn_->on(MouseEvent::CLICK, this, &ChangePosView::close);
}

// The member is identified to the server by name alone, as given to the constructor.
void ChangePosView::give(std::int32_t position) {
    CheckServerManager::inst().callServer(ServiceName::LEGION_POSITION, {{"name", name_}, {"position", position}},
                                          {this, &ChangePosView::onGiven});
}

// The record changes even when the view has been switched away meanwhile; only a view still shown closes.
void ChangePosView::onGiven(const Value& reply) {
    const Value& data = ReplyReader::object(reply, "position change");
    // This is the player's own position after the change, not the one just given to the member. It
    // and the leader's name are both read before either is stored, so a refused reply cannot leave
    // the guild record half updated.
    std::int32_t selfPosition = ReplyReader::number(data["selfPosition"], POSITION, "position selfPosition");
    std::string leaderName = ReplyReader::text(data["leaderName"], ReplyReader::NAME_CHARS, "position leaderName");
    InfoView::unionInfo.position = selfPosition;
    InfoView::unionInfo.leaderName = std::move(leaderName);
    UIManager::inst().info(Utils::getHtmlText(CHANGED, ColorConst::INFO_COLOR));
    if (stage()) close();
}

void ChangePosView::close() {
    // A view without a parent has no window to tell, so closing it then does nothing.
    if (parent()) parent()->dispatch(CustomEvent(CLOSE_CHANGE_POS));
}
