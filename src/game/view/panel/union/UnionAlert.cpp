#include "UnionAlert.h"

#include <string>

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
constexpr const char* DONATE_SKIN = "donateAlert";
constexpr int CHECK_OFF = 1;
constexpr int CHECK_ON = 2;
// The dialog's own box; its plaque and close button reach past it.
constexpr double DONATE_WIDTH = 460, DONATE_HEIGHT = 420;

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

/// The donation pop-up while it is shown: the display tree keeps it, and it goes when one of its buttons is tapped.
class DonateAlert : public Sprite {
public:
    DonateAlert(std::int32_t yuanbao, std::int32_t exp1, std::int32_t yingzi, std::int32_t exp2,
                UnionAlert::Donation okFunction)
        : yuanbao_(yuanbao), yingzi_(yingzi), okFunction_(std::move(okFunction)) {
        skin_ = addChild(Library::current().create(DONATE_SKIN));
        auto gold = skin_->part<Clip>("item1");
        auto silver = skin_->part<Clip>("item2");
        gold->part<TextField>("money1")->setText(std::to_string(yuanbao) + "元宝");
        gold->part<TextField>("exp1")->setText(std::to_string(exp1) + "经验");
        silver->part<TextField>("money2")->setText(std::to_string(yingzi) + "银子");
        silver->part<TextField>("exp2")->setText(std::to_string(exp2) + "经验");
        goldCheck_ = gold->part<Clip>("btn1");
        silverCheck_ = silver->part<Clip>("btn2");
        goldCheck_->gotoAndStop(CHECK_OFF);
        silverCheck_->gotoAndStop(CHECK_ON);
        gold->on(MouseEvent::CLICK, this, &DonateAlert::onGold);
        silver->on(MouseEvent::CLICK, this, &DonateAlert::onSilver);
        okBtn_ = make<SoundButton>(skin_->part<Clip>("okBtn"));
        okBtn_->on(MouseEvent::CLICK, this, &DonateAlert::onOk);
        cancelBtn_ = make<SoundButton>(skin_->part<Clip>("cancelBtn"));
        cancelBtn_->on(MouseEvent::CLICK, this, &DonateAlert::close);
        closeBtn_ = make<SoundButton>(skin_->part<Clip>("close"));
        closeBtn_->on(MouseEvent::CLICK, this, &DonateAlert::close);
    }

    /// Centres the pop-up on the design screen.
    void centre() { setPosition((Config::gameWidth() - DONATE_WIDTH) / 2, (Config::gameHeight() - DONATE_HEIGHT) / 2); }

private:
    static bool on(const Clip& check) { return check.currentFrame() == CHECK_ON; }
    static void set(Clip& check, bool on) { check.gotoAndStop(on ? CHECK_ON : CHECK_OFF); }

    // Each way flips its own check and turns the other to the opposite, so that one of the two is always chosen.
    void onGold() {
        set(*goldCheck_, !on(*goldCheck_));
        set(*silverCheck_, !on(*goldCheck_));
    }
    void onSilver() {
        set(*silverCheck_, !on(*silverCheck_));
        set(*goldCheck_, !on(*silverCheck_));
    }

    void onOk() {
        std::int32_t gold = on(*goldCheck_) ? yuanbao_ : 0;
        std::int32_t silver = on(*silverCheck_) ? yingzi_ : 0;
        auto ok = okFunction_;
        close();
        ok(gold, silver);
    }

    // The answer goes with the pop-up, and with it whatever it kept alive.
    void close() {
        okFunction_.reset();
        removeFromParent();
    }

    std::int32_t yuanbao_;
    std::int32_t yingzi_;
    UnionAlert::Donation okFunction_;
    Ref<Clip> skin_;
    Ref<Clip> goldCheck_;
    Ref<Clip> silverCheck_;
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

void UnionAlert::donate_show(std::int32_t yuanbao, std::int32_t exp1, std::int32_t yingzi, std::int32_t exp2,
                             Donation okFunction) {
    Container* app = Kelvo::app();
    if (!app) throw MissingError("the donation needs the document object to lie on");
    auto alert = make<DonateAlert>(yuanbao, exp1, yingzi, exp2, std::move(okFunction));
    app->addChild(alert);
    alert->centre();
}
