#include "ChatPanel.h"

#include <string>

#include "game/configs/ColorConst.h"
#include "game/configs/ServiceName.h"
#include "game/controls/CustomList.h"
#include "game/controls/SoundButton.h"
#include "game/data/Role/RoleData.h"
#include "game/data/Role/UpdateData.h"
#include "game/data/inst/MessageSO.h"
#include "game/events/UpdateChangeEvent.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/UIManager.h"
#include "game/utils/Utils.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* SKIN = "chatMc";
// The list stands on the skin's page, a line's width inside the panel's edge.
constexpr int LIST_X = 10, LIST_WIDTH = 580, LIST_HEIGHT = 450;
constexpr double LINE_WIDTH = 570;
constexpr const char* FONT = "微软雅黑";
constexpr double FONT_SIZE = 22;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF, NAME_COLOR = 0xFFF99D;
constexpr const char* WORLD_NAME = "世界";
constexpr const char* GUILD_NAME = "公会";

struct Label {
    const char* text;
    std::uint32_t color;
};
// Plain lines (channel 0) and any channel the window does not know have none.
const Label* labelOf(std::int32_t channel) {
    static constexpr Label SYSTEM = {"系统 ", 0x8DCFF4}, WORLD = {"世界 ", 0xE8641B}, GUILD = {"公会 ", 0x74FF82};
    switch (channel) {
        case ChatPanel::SYSTEM: return &SYSTEM;
        case ChatPanel::WORLD: return &WORLD;
        case ChatPanel::GUILD: return &GUILD;
        default: return nullptr;
    }
}

void toast(const char* text) { UIManager::inst().info(Utils::getHtmlText(text, ColorConst::ALERT_COLOR)); }
}  // namespace

ChatPanel::ChatPanel() {
    skin_ = addChild(Library::current().create(SKIN));
    input_ = skin_->part<TextField>("txt");
    input_->setMaxChars(MOST_CHARACTERS);
    input_->on(FocusEvent::FOCUS_IN, this, &ChatPanel::onInputFocus);
    channels_ = skin_->part<Clip>("downList");
    channels_->setVisible(false);
    buttons_.add(*skin_, "worldBtn", this, &ChatPanel::openChannels);
    buttons_.add(*skin_, "sendBtn", this, &ChatPanel::send);
    buttons_.add(*skin_, "closeBtn", this, &ChatPanel::onClose);
    channels_->part<TextField>("worldTxt")->on(MouseEvent::CLICK, this, &ChatPanel::chooseWorld);
    channels_->part<TextField>("unionTxt")->on(MouseEvent::CLICK, this, &ChatPanel::chooseGuild);
    skin_->part<Clip>("worldBtn")->part<TextField>("txt")->setText(WORLD_NAME);

    auto holder = skin_->part<Container>("listSprite");
    holder->removeChildren();
    list_ = holder->addChild(make<CustomList>(CustomList::VERTICAL, LIST_WIDTH, LIST_HEIGHT, 0, true));
    list_->setX(LIST_X);
    on(Event::ADDED_TO_STAGE, this, &ChatPanel::onShown);
    on(Event::REMOVED_FROM_STAGE, this, &ChatPanel::onGone);
}

Ref<TextField> ChatPanel::line(const MessageSO& message) {
    auto line = make<TextField>();
    line->setDefaultTextFormat({.font = FONT, .size = FONT_SIZE, .color = TEXT_COLOR});
    line->setWordWrap(true);
    line->setAutoSize(TextField::AutoSize::Left);
    line->setWidth(LINE_WIDTH);
    line->setSelectable(false);
    line->setMouseEnabled(false);
    // Each piece goes in as text, so that what a player typed shows as it was typed, markup characters and all.
    auto add = [&](const std::string& text, std::uint32_t color) {
        int from = line->length();
        line->appendText(text);
        line->setTextFormat({.color = color}, from, line->length());
    };
    if (const Label* label = labelOf(message.channel)) {
        add(label->text, label->color);
        add(" ", TEXT_COLOR);
        if (message.channel != SYSTEM) add(message.name + "：" + " ", NAME_COLOR);
    }
    add(message.content, TEXT_COLOR);
    return line;
}

// The window fills from what the poll keeps only once it is shown, and listens while it is.
void ChatPanel::onShown(Event& e) {
    if (e.target() != this) return;
    std::vector<Ref<DisplayObject>> lines;
    for (const auto& message : UpdateData::inst().messages()) lines.push_back(line(*message));
    list_->addItems(std::move(lines));
    UpdateData::inst().on(UpdateChangeEvent::UPDATE_CHANGE, this, &ChatPanel::onPoll);
}

void ChatPanel::onGone(Event& e) {
    if (e.target() != this) return;
    UpdateData::inst().off(UpdateChangeEvent::UPDATE_CHANGE, this, &ChatPanel::onPoll);
    list_->addItems({});
}

// The poll has read and stored its reply by now: its messages are known good.
void ChatPanel::onPoll(UpdateChangeEvent& e) {
    const Value& messages = e.data["messages"];
    if (!messages.isList()) return;
    for (const Value& entry : messages.items()) {
        MessageSO message;
        message.updateTo(entry);
        list_->pushBackItem(line(message));
    }
}

void ChatPanel::openChannels() {
    channels_->part<DisplayObject>("bg1")->setVisible(channel_ == WORLD);
    channels_->part<DisplayObject>("bg2")->setVisible(channel_ == GUILD);
    channels_->setVisible(true);
}

void ChatPanel::chooseWorld() {
    channel_ = WORLD;
    skin_->part<Clip>("worldBtn")->part<TextField>("txt")->setText(WORLD_NAME);
    channels_->setVisible(false);
}

void ChatPanel::chooseGuild() {
    channel_ = GUILD;
    skin_->part<Clip>("worldBtn")->part<TextField>("txt")->setText(GUILD_NAME);
    channels_->setVisible(false);
}

void ChatPanel::onInputFocus() { input_->setText(""); }

// The line goes as typed; the server answers nothing the window reads, and the line itself comes with a poll.
void ChatPanel::send() {
    std::string text = input_->text();
    if (text.empty()) return toast(EMPTY);
    if (channel_ == GUILD && RoleData::inst().legionId == 0) return toast(NO_GUILD);
    CheckServerManager::inst().callServer(ServiceName::CHAT, {{"chatChannel", channel_}, {"chatContent", text}},
                                          {this, &ChatPanel::onSent});
}

// A window closed by now keeps nothing to empty.
void ChatPanel::onSent(const Value&) {
    if (stage()) input_->setText("");
}

void ChatPanel::onClose() { UIManager::inst().openPanelInMain<ChatPanel>(true); }
