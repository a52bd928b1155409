/*
 * Opens tips and tracks them until they close. Both show methods look up the table row, build the
 * tip, store its buttons for `guide` and hand it to `keep`, which listens for `CLOSED` and holds
 * the reference; `onClosed` then drops it. The stored buttons outlive their tip, until a later tip
 * of the same sort or `closeAll` replaces them.
 */
#include "TipManager.h"

#include <algorithm>

#include "EquipTip.h"
#include "GoodsTip.h"
#include "game/manager/ConfigManager.h"
#include "game/view/compement/Alert.h"
#include "platform/core/Runtime.h"

TipManager& TipManager::getInstance() { return Runtime::current().single<TipManager>(); }

void TipManager::showGoodsTip(const Ref<ItemData>& itemdata, int type) {
    if (!itemdata) return;
    auto cfg = ConfigManager::inst().getCFGById<CfgItem>(itemdata->cfgItemId);
    if (!cfg) return;
    auto tip = make<GoodsTip>(itemdata, cfg, type);
    // Reached only once the row was found, so a failed call leaves the former item and button in
    // place.
    lastItem_ = itemdata;
    useBtn_ = tip->useClip();
    keep(tip);
}

void TipManager::showEquipTip(const Ref<EquipmentData>& eqp, int type) {
    if (!eqp) return;
    auto cfg = ConfigManager::inst().getCFGById<CfgEquipment>(eqp->cfgEquipmentId);
    if (!cfg) return;
    auto tip = make<EquipTip>(eqp, cfg, type);
    wearBtn_ = tip->wearClip();
    takeOffBtn_ = tip->takeOffClip();
    keep(tip);
}

Ref<Clip> TipManager::guide(std::string_view button) const {
    if (button == "ItemTipsUseBtn") return useBtn_;
    if (button == "equipTipsUseBtn") return wearBtn_;
    if (button == "tipsTakeOffBtn") return takeOffBtn_;
    if (button == "okBtn") return Alert::okBtn();
    return {};
}

Ref<Tip> TipManager::latest() const { return open_.empty() ? Ref<Tip>() : open_.back(); }

void TipManager::closeAll() {
    // Each close leads to `onClosed`, which erases from `open_`; the loop therefore walks a copy.
    for (const Ref<Tip>& tip : std::vector(open_)) tip->close();
    lastItem_.reset();
    useBtn_.reset();
    wearBtn_.reset();
    takeOffBtn_.reset();
}

void TipManager::keep(Ref<Tip> tip) {
    tip->on(Tip::CLOSED, this, &TipManager::onClosed);
    tip->open();
    open_.push_back(std::move(tip));
}

void TipManager::onClosed(Event& event) {
    auto* closed = dynamic_cast<Tip*>(event.target());
    std::erase_if(open_, [closed](const Ref<Tip>& tip) { return tip.get() == closed; });
}
