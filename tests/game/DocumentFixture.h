#pragma once

#include <string>
#include <utility>
#include <vector>

#include "RuntimeTest.h"
#include "framework/core/Kelvo.h"
#include "game/manager/ConfigLink.h"
#include "game/manager/ConfigManager.h"
#include "platform/clip/Clip.h"
#include "platform/clip/Library.h"
#include "platform/core/Settings.h"
#include "platform/display/FramePump.h"
#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

/// The configuration gateway, answering one load with the tables a test gives.
class TableLink : public ConfigLink {
public:
    void askVersions(Callback<const Value&> done, Failed) override { versions = std::move(done); }
    void fetchTable(const std::string& name, Callback<const std::string&, const Value&> done, Failed) override {
        fetches.emplace_back(name, std::move(done));
    }
    void showWait() override {}
    void removeWait() override {}
    void showFailure() override {}

    Callback<const Value&> versions;
    std::vector<std::pair<std::string, Callback<const std::string&, const Value&>>> fetches;
};

/// A design-sized stage with a document object on it, the baked art at hand, and a picture of the stage on
/// request: written only when TAVRIN_SHOTS names a folder, for a person to look at.
class DocumentFixture : public RuntimeTest {
protected:
    // A tween starts on the frame tick after it was made, so a step lands this much later to cover it.
    static constexpr int FRAME = 34;

    DocumentFixture() {
        Library::current().setRoot(TAVRIN_ASSETS);
        stage->resize(640, 960);
        stage->addChild(app);
        Kelvo::init(*app, {}, {}, false, false);
    }

    void TearDown() override {
        pump.reset();
        surface.reset();
        app.reset();
        stage.reset();
        RuntimeTest::TearDown();
    }

    /// Runs the stage's frames from now on, as the window would, so that clips play.
    void runFrames() {
        pump = make<FramePump>(stage, surface);
        pump->start();
    }

    /// Loads exactly these tables, as the gateway would serve them: {{"cfg_job", rows}, …}.
    void tables(const std::vector<std::pair<std::string, Value>>& rows) {
        auto link = make<TableLink>();
        ConfigManager::inst().useLink(link);
        ConfigManager::inst().getConfig();
        // A version of its own for every load, as new rows would have: a table in place with its version is kept.
        Value md5s = Value::object();
        ++tableLoads_;
        for (const auto& [name, list] : rows) md5s.set(name, name + "#" + std::to_string(tableLoads_));
        link->versions(Value::object({{"fileMd5List", md5s}}));
        for (auto& [name, done] : link->fetches)
            for (const auto& [wanted, list] : rows)
                if (wanted == name) done(name, list);
    }

    /// The texts of the toasts on the document object, oldest first, without the blanks the toast pads them with.
    std::vector<std::string> toasts() const {
        std::vector<std::string> found;
        for (int i = 0; i < app->numChildren(); ++i)
            if (auto clip = app->childAt(i).as<Clip>(); clip && clip->symbol() == "info")
                found.push_back(trimmed(clip->part<TextField>("text")->text()));
        return found;
    }

    /// Where the toasts on the document object start down the screen, oldest first.
    std::vector<double> toastTops() const {
        std::vector<double> found;
        for (int i = 0; i < app->numChildren(); ++i)
            if (auto clip = app->childAt(i).as<Clip>(); clip && clip->symbol() == "info") found.push_back(clip->y());
        return found;
    }

    static std::string trimmed(const std::string& text) {
        std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    void shot(const std::string& name) {
        auto folder = Settings::get("TAVRIN_SHOTS");
        if (!folder) return;
        surface->present(*stage);
        EXPECT_TRUE(surface->save(*folder + "/" + name + ".png"));
    }

    Ref<Stage> stage = make<Stage>();
    Ref<Sprite> app = make<Sprite>();
    Ref<OffscreenSurface> surface = make<OffscreenSurface>(1, 0xff000000);
    Ref<FramePump> pump;

private:
    int tableLoads_ = 0;
};
