#pragma once

#include <string>
#include <vector>

#include "../../data/PlayerFixture.h"
#include "../../manager/GatewayFixture.h"
#include "game/data/Role/HeroDataNew.h"
#include "game/data/Role/RoleData.h"
#include "game/manager/CheckServerManager.h"
#include "game/manager/GuideManager.h"
#include "game/manager/UIManager.h"
#include "game/view/Main.h"
#include "game/view/guide/ArrowsPanel.h"
#include "game/view/guide/GuidePanel.h"
#include "game/view/guide/GuideStoryPanel.h"
#include "platform/codec/Json.h"
#include "platform/events/InputEvents.h"

/// The world map on the document object, with guide tables of the test's own and a loopback gateway that
/// answers every command (a mission's story is new while `storyIsNew` is on).
class GuideFixture : public GatewayFixture {
protected:
    GuideFixture() {
        RoleLinks::install(links);
        RoleData::inst().name = "青衣";
        RoleData::inst().sex = 1;
        HeroDataNew::inst().job = 1001;
        gateway.answer([this](const TestGateway::Received& r) {
            if (r.envelope["command"].text() == "GUIDE_STORYID") return TestGateway::ok({{"isFirst", storyIsNew}});
            return TestGateway::ok(Value::object());
        });
        turn([&] { app->addChild(main); });
    }

    /// Loads the guide's two tables from JSON texts.
    void guides(const char* modules, const char* steps) {
        tables({{"cfg_guide", Json::parse(modules).value}, {"cfg_newbie_guide", Json::parse(steps).value}});
    }

    GuideManager& guide() { return GuideManager::inst(); }
    void advance() {
        turn([&] { guide().guideManeger(); });
    }
    void start(int moduleId) {
        turn([&] { guide().getGuideInfo(moduleId); });
    }

    void settle() {
        pumpUntil([] { return CheckServerManager::inst().waiting() == 0; });
    }
    /// The data of every request of `command` the gateway heard, in order.
    std::vector<Value> sent(const std::string& command) {
        settle();
        std::vector<Value> found;
        for (const auto& r : gateway.received())
            if (r.envelope["command"].text() == command) found.push_back(r.envelope["data"]);
        return found;
    }

    /// Every shade of the guide anywhere on the document.
    std::vector<Ref<GuidePanel>> shades() const {
        std::vector<Ref<GuidePanel>> found;
        collect(app, found);
        return found;
    }
    /// Whether `button` is lit: the top of its parent, right above a shade.
    static bool lit(const Ref<DisplayObject>& button) {
        Container* parent = button ? button->parent() : nullptr;
        if (!parent) return false;
        int at = parent->childIndex(button.get());
        return at == parent->numChildren() - 1 && at > 0 && parent->childAt(at - 1).as<GuidePanel>();
    }
    Ref<ArrowsPanel> arrow() const { return find<ArrowsPanel>(*app); }
    /// The talk bubble on the map.
    Ref<Clip> bubble() const {
        for (const auto& child : main->children())
            if (auto clip = child.as<Clip>(); clip && clip->symbol() == "guideTlak") return clip;
        return {};
    }
    Ref<GuideStoryPanel> story() const { return main->story(); }

    Ref<DisplayObject> hud(const char* name) const { return main->frontUI()->part<DisplayObject>(name); }
    Ref<DisplayObject> map(const char* name) const { return main->midUI()->part<DisplayObject>(name); }

    static Point middle(const DisplayObject& o) {
        Rect r = o.bounds(nullptr);
        return o.localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    }
    void tap(Point p) {
        stage->touchBegin(0, p);
        stage->touchEnd(0, p);
    }
    void click(const Ref<DisplayObject>& target) {
        turn([&] { target->dispatch(MouseEvent(MouseEvent::CLICK, 0, 0)); });
    }

    int storyIsNew = 1;
    Ref<FakeRoleLinks> links = make<FakeRoleLinks>();
    Ref<Main> main = make<Main>();

private:
    static void collect(const Ref<DisplayObject>& at, std::vector<Ref<GuidePanel>>& found) {
        if (auto shade = at.as<GuidePanel>()) found.push_back(shade);
        if (auto box = at.as<Container>())
            for (const auto& child : box->children()) collect(child, found);
    }
    template <class T>
    static Ref<T> find(const Container& in) {
        for (const auto& child : in.children())
            if (auto hit = child.as<T>()) return hit;
        return {};
    }
};
