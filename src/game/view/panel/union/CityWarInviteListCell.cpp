#include "CityWarInviteListCell.h"

#include "WarToast.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/manager/CheckServerManager.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr double WIDTH = 190, HEIGHT = 30;
constexpr double NAME_X = 15;
constexpr double NAME_SIZE = 26;
constexpr std::uint32_t NAME_COLOUR = 0xFFFF00;
constexpr std::uint32_t LIGHT_COLOUR = 0xFFCCCC;
constexpr double LIGHT_ALPHA = 0.5;
}  // namespace

// The name is the player's own: plain text. The cell takes the taps on its whole row, the name none.
CityWarInviteListCell::CityWarInviteListCell(const std::string& name, std::int32_t roleId) : roleId_(roleId) {
    Graphics& area = graphics();
    area.beginFill(0, 0);
    area.drawRect(0, 0, WIDTH, HEIGHT);
    area.endFill();
    light_ = addChild(make<Shape>());
    name_ = addChild(make<TextField>());
    name_->setMouseEnabled(false);
    name_->setX(NAME_X);
    name_->setSize(WIDTH - NAME_X, HEIGHT + 6);
    name_->setDefaultTextFormat({.font = "text", .size = NAME_SIZE, .color = NAME_COLOUR, .bold = true});
    name_->setText(name);
    on(MouseEvent::MOUSE_DOWN, this, &CityWarInviteListCell::onPress);
    on(MouseEvent::CLICK, this, &CityWarInviteListCell::onTap);
}

bool CityWarInviteListCell::lit() const { return light_->graphics().bounds().width > 0; }

void CityWarInviteListCell::onPress(MouseEvent&) {
    if (lit()) return;
    Graphics& light = light_->graphics();
    light.beginFill(LIGHT_COLOUR, LIGHT_ALPHA);
    light.drawRect(0, 0, WIDTH, HEIGHT);
    light.endFill();
}

// A drag of the list is no invitation; the tap goes on to the pop-up all the same, which closes.
void CityWarInviteListCell::onTap(MouseEvent&) {
    auto* list = parent() ? dynamic_cast<const CustomList*>(parent()->parent()) : nullptr;
    if (list && list->touchState() == CustomList::DRAGGING) return;
    CheckServerManager::inst().callServer(ServiceName::CITY_TEAM_INVITE, {{"targetId", roleId_}},
                                          {this, &CityWarInviteListCell::onInvited});
}

void CityWarInviteListCell::onInvited(const Value&) { warToast(INVITED_TEXT); }
