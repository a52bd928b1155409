#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

class Container;
class Value;

/// What the screens ask of the document class, which stands above the game and shows the full screens.
class Shell {
public:
    /// The document class of the running app; throws `MissingError` before it exists.
    static Shell& current();

    /// Shows the login screen (after a logout or an account switch).
    virtual void backToWelcome() = 0;
    /// Fills the player's state from an enter-game reply and opens the world map, and answers whether it did. An
    /// empty reply changes nothing; one whose roleData is no object is a failed reply, told by a toast.
    virtual bool onEnterGame(const Value& data) = 0;
    virtual void openMain() = 0;
    /// Type 0 plays the intro cartoon, any other type shows role creation.
    virtual void showCreatRole(int type = 0) = 0;
    /// Shows a new character list for a hero-list reply ({heroList: [{heroId, …}]}), whose ids become `heroID`.
    virtual void showCreatRoleNew(const Value& /*data*/) {}
    /// The account that role creation creates a hero for.
    virtual void setAccont(const std::string& account) = 0;
    virtual const std::string& accont() const = 0;
    /// Drops the cached screen of this class, so that its next show builds a new one.
    virtual void forgetState(const std::type_info& screen) = 0;
    /// Lays the confirmation pop-up over everything on the document object.
    virtual void showConfirmPanel() = 0;

    /// The account's hero ids, in the order of the last hero list.
    std::vector<std::int32_t> heroID;

protected:
    ~Shell() = default;
};
