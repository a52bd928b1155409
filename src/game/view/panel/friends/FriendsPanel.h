#pragma once

#include <string>
#include <vector>

#include "game/controls/SoundButton.h"
#include "game/core/State.h"
#include "game/data/inst/FriendsVo.h"
#include "platform/core/Value.h"

class Clip;
class CustomList;
class CustomTab;
class Event;
class MouseEvent;
class TextField;

/// The friends screen: the hero's friends, players the server recommends and, on the third tab, the day's stamina
/// gifts from friends, with a search by name and friend requests. Each friend may be given one gift a day;
/// collecting a gift from a friend not given one today gives one back at once. Made anew on each opening.
class FriendsPanel : public State {
public:
    enum Mode { FRIENDS = 1, RECOMMENDED = 2, GIFTS = 3 };

    FriendsPanel();

    /// Opens the friends screen in the panel slot, in place of the open panel.
    static void open();

    /// The longest name the search takes, in characters.
    static constexpr int NAME_MOST = 7;
    /// The gifts a day that the counter counts against.
    static constexpr int GIFTS_A_DAY = 20;

    int mode() const { return mode_; }
    const Ref<CustomList>& list() const { return list_; }
    /// The players the rows were drawn from, in their order.
    const std::vector<Ref<FriendsVo>>& shown() const { return shown_; }

private:
    void onTab(const Ref<Clip>& tab);
    void showMode();
    void askFriends();
    void onFriends(const Value& reply);
    void onFound(const Value& reply);
    void draw(std::vector<Ref<FriendsVo>> entries);
    Ref<Clip> rowOf(const FriendsVo& entry, std::size_t index);
    const FriendsVo* entryOf(Event& e) const;
    void onHeadLoaded(Event& e);
    void onHead(MouseEvent& e);
    void onAdd(Event& e);
    void onDelete(Event& e);
    void onPresent(Event& e);
    void onFetch(Event& e);
    void onAsked(const Value& reply);
    void onDeleted(const Value& reply);
    void onPresented(const Value& reply);
    void onFetched(const Value& reply);
    void onAllFetched(const Value& reply);
    void present(const std::string& name);
    void onNameFocus();
    void search();
    void fetchAll();
    void onClose();

    Ref<Clip> skin_;
    Ref<CustomTab> tabs_;
    Ref<CustomList> list_;
    Ref<TextField> nameInput_;
    Ref<Clip> inputBg_;
    Ref<SoundButton> searchBtn_;
    Ref<SoundButton> keyFetchBtn_;
    Ref<TextField> counter_;
    Ref<SoundButton> closeBtn_;
    int mode_ = FRIENDS;
    std::vector<Ref<FriendsVo>> shown_;
    /// The players of the last friends or recommendation list, which the give-back looks a gift's sender up in.
    std::vector<Ref<FriendsVo>> listed_;
    SoundButtons rowButtons_;
};
