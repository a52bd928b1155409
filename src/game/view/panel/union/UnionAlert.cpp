#include "UnionAlert.h"

#include "framework/core/Config.h"
#include "framework/core/Kelvo.h"
#include "game/controls/SoundButton.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Utf8.h"
#include "platform/display/Container.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace {
constexpr const char* CREATE_SKIN = "createUnionAlert";
constexpr const char* NAME_PROMPT = "公会名称七个字";
constexpr std::size_t NAME_MOST = 7;

/// The founding pop-up while it is shown: the display tree keeps it, and it goes when one of its buttons is tapped.
class CreateUnionAlert : public Sprite {
public:
    CreateUnionAlert(Callback<const std::string&> okFunction, Callback<const std::string&> cancelFunction)
        : okFunction_(std::move(okFunction)), cancelFunction_(std::move(cancelFunction)) {
        skin_ = addChild(Library::current().create(CREATE_SKIN));
        txt_ = skin_->part<TextField>("txt");
        txt_->setText(NAME_PROMPT);
        txt_->on(FocusEvent::FOCUS_IN, this, &CreateUnionAlert::onFirstFocus);
        okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
        okBtn_->on(MouseEvent::CLICK, this, &CreateUnionAlert::onOk);
        cancelBtn_ = make<SoundButton>(skin_->part<Clip>("cancelBtn"));
        cancelBtn_->on(MouseEvent::CLICK, this, &CreateUnionAlert::onCancel);
        closeBtn_ = make<SoundButton>(skin_->part<Clip>("close"));
        closeBtn_->on(MouseEvent::CLICK, this, &CreateUnionAlert::close);
    }

    /// Centres the pop-up on the design screen.
    void centre() {
        setPosition((Config::gameWidth() - skin_->width()) / 2, (Config::gameHeight() - skin_->height()) / 2);
    }

private:
    // The prompt goes the first time the field is entered; later what was typed stays.
    void onFirstFocus() {
        txt_->off(FocusEvent::FOCUS_IN, this, &CreateUnionAlert::onFirstFocus);
        txt_->setText("");
    }

    void onOk() {
        std::string name = txt_->text();
        name.resize(utf8::offsetOf(name, NAME_MOST));
        auto ok = okFunction_;
        close();
        ok(name);
    }

    void onCancel() {
        std::string text = txt_->text();
        auto cancel = cancelFunction_;
        close();
        cancel(text);
    }

    // The answers go with the pop-up, and with them whatever they kept alive.
    void close() {
        okFunction_.reset();
        cancelFunction_.reset();
        removeFromParent();
    }

    Callback<const std::string&> okFunction_;
    Callback<const std::string&> cancelFunction_;
    Ref<Clip> skin_;
    Ref<TextField> txt_;
    Ref<SoundButton> okBtn_;
    Ref<SoundButton> cancelBtn_;
    Ref<SoundButton> closeBtn_;
};
}  // namespace

void UnionAlert::create_show(Callback<const std::string&> okFunction, Callback<const std::string&> cancelFunction) {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("the founding pop-up needs the document object to lie on");
    auto popup = make<CreateUnionAlert>(std::move(okFunction), std::move(cancelFunction));
    popup->centre();
    app->addChild(popup);
}
