#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class MouseEvent;
class Shape;
class TextField;

/// One guild member in the city siege's invitation list: the name, lit from behind once pressed; a tap invites
/// the member into the player's team.
class CityWarInviteListCell : public Sprite {
public:
    CityWarInviteListCell(const std::string& name, std::int32_t roleId);

    std::int32_t roleId() const { return roleId_; }
    const Ref<TextField>& nameText() const { return name_; }
    /// Whether the press has lit the name.
    bool lit() const;

    static constexpr const char* INVITED_TEXT = "邀请成功！！！";

private:
    void onPress(MouseEvent& e);
    void onTap(MouseEvent& e);
    void onInvited(const Value& reply);

    std::int32_t roleId_;
    Ref<Shape> light_;
    Ref<TextField> name_;
};
