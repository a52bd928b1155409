/*
 * Keeps every open message box alive and answers the static Alert calls from one OpenAlerts object
 * shared through the Runtime. A box enters the list when shown and leaves it through its own
 * CLOSED event, so the list always matches what is open.
 */
#include "Alert.h"

#include <algorithm>
#include <vector>

#include "AlertBox.h"
#include "game/view/Main.h"
#include "platform/core/Runtime.h"

namespace {

/// The open boxes, kept here until they close, and the OK button the guide points at.
class OpenAlerts : public Object {
public:
    void add(Ref<AlertBox> box) {
        box->on(AlertBox::CLOSED, this, &OpenAlerts::onClosed);
        okBtn = box->okClip();
        boxes.push_back(std::move(box));
    }

    void onClosed(Event& event) {
        auto* closed = dynamic_cast<AlertBox*>(event.target());
        std::erase_if(boxes, [closed](const Ref<AlertBox>& box) { return box.get() == closed; });
    }

    std::vector<Ref<AlertBox>> boxes;
    Ref<Clip> okBtn;
};

OpenAlerts& openAlerts() { return Runtime::current().single<OpenAlerts>(); }

}  // namespace

void Alert::show(const std::string& str, int type, Callback<const Value&> okFunction,
                 Callback<const Value&> cancelFunction, Value param) {
    auto box = make<AlertBox>(str, type, std::move(okFunction), std::move(cancelFunction), std::move(param));
    // Opened before it is listed: `open` throws without a document object, and the failed box then
    // never counts as open.
    box->open();
    openAlerts().add(std::move(box));
}

Ref<Clip> Alert::okBtn() { return openAlerts().okBtn; }

void Alert::guide(std::string_view button) {
    if (button != "okBtn") return;
    Ref<Clip> ok = okBtn();
    Ref<Main> main = Main::instance();
    if (ok && main) main->guide(ok);
}

void Alert::closeAll() {
    OpenAlerts& open = openAlerts();
    // Walks a copy, because each `closeBox` sends CLOSED and `onClosed` erases that box from the
    // list during the loop.
    for (const Ref<AlertBox>& box : std::vector(open.boxes)) box->closeBox();
    open.okBtn.reset();
}

int Alert::openCount() { return static_cast<int>(openAlerts().boxes.size()); }
