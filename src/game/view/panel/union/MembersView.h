#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/controls/SoundButton.h"
#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class CustomList;
class Event;
class MouseEvent;

/// The members tab of the guild window: one row a member with the head, which opens the member's character, the
/// name and level, and the buttons the player's rights allow: a position and a kick for the leader, a friend
/// request for anyone not yet a friend. Below the list the way to the applicants, for the leader and vice
/// leaders, and the way out of the guild, which a leader takes only as the last member, dissolving the guild.
/// The rights are read from the last guild read (`InfoView::unionInfo`); the server decides every request.
/// Made anew at every showing; it asks its list when made. It raises its switches on the window, its parent.
class MembersView : public Sprite {
public:
    /// Raised on the window for the applicants view.
    static constexpr const char* OPEN_APPLY_LIST = "OPEN_APPLY_lIST";
    /// Raised on the window with {name, position} of a member, for the position view of that member.
    static constexpr const char* OPEN_CHANGE_POS = "OPEN_CHANGE_POS";

    static constexpr const char* FRIEND_ASKED = "添加玩家成功，等待对方接受，请勿重复添加！";
    static constexpr const char* KICK_QUESTION = "确认删除该成员吗？";
    static constexpr const char* DISSOLVE_QUESTION = "最后一人退出将解散公会，确定确定要退出公会吗！";
    static constexpr const char* HAND_OVER_FIRST = "请先转让会长职位！";
    static constexpr const char* QUIT_QUESTION = "确定要退出公会吗？";
    static constexpr const char* LEFT = "退出帮会成功！";

    /// One member as the member list gives it.
    struct Member {
        std::int32_t roleId = 0;
        std::string name;
        std::int32_t level = 0;
        std::int32_t job = 0;
        std::int32_t sex = 0;
        std::int32_t position = 0;
        bool isFriend = false;
    };

    MembersView();

    const Ref<Clip>& skin() const { return skin_; }
    const Ref<CustomList>& list() const { return list_; }
    /// The members of the last list; none until it has come.
    const std::vector<Member>& members() const { return members_; }

private:
    void ask();
    void onMembers(const Value& reply);
    Ref<Clip> rowOf(const Member& member, std::size_t index);
    const Member* memberOf(Event& e) const;
    void onHead(MouseEvent& e);
    void onPosition(Event& e);
    void onFriend(Event& e);
    void onFriendAsked(const Value& reply);
    void onKick(Event& e);
    void onKickConfirmed(const Value& name);
    void onKicked(const Value& reply);
    void onApply();
    void onQuit();
    void onQuitConfirmed(const Value&);
    void onLeft(const Value& reply);

    Ref<Clip> skin_;
    Ref<CustomList> list_;
    Ref<SoundButton> applyBtn_;
    Ref<SoundButton> quitBtn_;
    std::vector<Member> members_;
    SoundButtons rowButtons_;
};
