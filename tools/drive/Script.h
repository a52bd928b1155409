#pragma once

#include <istream>
#include <ostream>
#include <string>

class Player;

/// Runs the driver's lines against a player: `tap PATH`, `tap X Y`, `drag X1 Y1 X2 Y2`, `type TEXT`, `wait MS`,
/// `until PATH`, `until "TEXT"`, `tree`, `shot FILE`, `sdk switch NAME`, `sdk expire`, `monkey SEED COUNT`. Blank
/// lines and lines that start with "#" are skipped.
class Script {
public:
    Script(Player& player, std::ostream& out) : player_(player), out_(out) {}

    /// Runs every line; false at the first line that fails or on any error that reached the loop, which is told
    /// on `errors` with its line number.
    bool run(std::istream& in, std::ostream& errors);
    /// One line; throws when it fails.
    void line(const std::string& text);

private:
    Player& player_;
    std::ostream& out_;
};
