/*
 * Keeps one tab of a strip showing its selected frame and the others their normal one. Clicks and
 * setSelectedIndex both go through showSelected, which repaints the whole strip, but only a click
 * reaches the callback. The tab clips are handed in from outside; this code listens on them,
 * switches their frames and adds captions to them.
 */
#include "CustomTab.h"

#include "game/manager/ConfigManager.h"
#include "platform/text/TextField.h"

namespace {

constexpr std::uint32_t kCaptionColor = 0xFBF7A0;
constexpr GlowFilter kCaptionGlow{.color = 0x000000, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 255};

}  // namespace

CustomTab::CustomTab(std::vector<Ref<Clip>> tabs, Chosen callBack)
    : tabArr_(std::move(tabs)), callBack_(std::move(callBack)) {
    showSelected(0);
    for (const auto& tab : tabArr_) tab->on(MouseEvent::CLICK, this, &CustomTab::onTabClick);
}

void CustomTab::setSelectedIndex(int index) {
    selectedIndex_ = index;
    showSelected(index);
}

Ref<Clip> CustomTab::selectedItem() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(tabArr_.size())) return {};
    return tabArr_[selectedIndex_];
}

void CustomTab::setMouseEnabled(bool on) {
    for (const auto& tab : tabArr_) tab->setMouseEnabled(on);
}

void CustomTab::setVisible(bool on) {
    for (const auto& tab : tabArr_) tab->setVisible(on);
}

void CustomTab::setLabel(const std::vector<std::string>& texts) {
    for (size_t k = 0; k < tabArr_.size() && k < texts.size(); ++k) {
        const Ref<Clip>& tab = tabArr_[k];
        auto caption = make<TextField>();
        TextFormat format = ConfigManager::getTabBtnLabel();
        format.color = kCaptionColor;
        format.align = TextFormat::Align::Center;
        caption->setDefaultTextFormat(format);
        caption->setMouseEnabled(false);
        caption->setFilters({kCaptionGlow});
        caption->setAutoSize(TextField::AutoSize::Center);
        caption->setText(texts[k]);
        tab->addChild(caption);
        // Centring needs the caption's final size, so it comes after the text and auto-size are
        // set: a caption 40 wide on a tab 100 wide goes to x 30.
        caption->setPosition(tab->width() / 2 - caption->width() / 2, tab->height() / 2 - caption->height() / 2);
    }
}

void CustomTab::onTabClick(MouseEvent& event) {
    Ref<Clip> clicked;
    int index = -1;
    for (size_t i = 0; i < tabArr_.size(); ++i)
        if (tabArr_[i].get() == event.currentTarget()) clicked = tabArr_[i], index = static_cast<int>(i);
    if (!clicked) return;
    showSelected(index);
    // Stored before the callback, so that code called from there already reads the new index and
    // item.
    selectedIndex_ = index;
    callBack_(clicked);
}

// An index such as -1 matches no tab and leaves them all normal.
void CustomTab::showSelected(int index) {
    for (size_t i = 0; i < tabArr_.size(); ++i)
        tabArr_[i]->gotoAndStop(static_cast<int>(i) == index ? SELECTED : NORMAL);
}
