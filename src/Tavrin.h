#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/Shell.h"
#include "game/core/StateView.h"

class ChangeStateEvent;

/// The document class: the root of the app's display tree. It starts the framework, fits the 640 × 960 design
/// to the screen, and shows one full screen at a time, keeping those shown by class for the run.
class Tavrin : public StateView, public Shell {
public:
    Tavrin();

    void backToWelcome() override;
    bool onEnterGame(const Value& data) override;
    void openMain() override;
    void showCreatRole(int type = 0) override;
    void showCreatRoleNew(const Value& data) override;
    void setAccont(const std::string& account) override { accont_ = account; }
    const std::string& accont() const override { return accont_; }
    void forgetState(const std::type_info& screen) override { stateCash_.erase(screen); }
    void showConfirmPanel() override;

    static constexpr int GAME_WIDTH = 640;
    static constexpr int GAME_HEIGHT = 960;

    /// Forgets the cached screen of class T, so that its next show builds a new one.
    template <class T>
    void forgetState() {
        forgetState(typeid(T));
    }
    bool caches(const std::type_info& type) const { return stateCash_.count(type) != 0; }

private:
    // The music runs through this many times, not for ever.
    static constexpr int MUSIC_PLAYS = 300000;
    static constexpr const char* SOUND_FOLDER = "assets/sound/";
    static constexpr const char* SOUND_ENDING = ".mp3";

    void addSounds();
    static std::string soundPath(const std::string& name);
    void initUI();
    void closePopups();
    void changeState(ChangeStateEvent& event);
    void handleResize() override;

    /// Shows the cached screen of class T, making and caching it first when there is none.
    template <class T>
    void showState() {
        auto& cached = stateCash_[typeid(T)];
        if (!cached) cached = make<T>();
        setState(cached);
    }
    void showState(Ref<State> screen);

    std::map<std::type_index, Ref<State>> stateCash_;
    std::map<const State*, Ref<State>> objectCash_;
    std::string accont_;
    // Screens go under it, pop-ups over it.
    Ref<DisplayObject> border_;
};
