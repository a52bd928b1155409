#pragma once

class Container;

/// What the screens ask of the document class, which stands above the game and shows the full screens.
class Shell {
public:
    /// The document class of the running app; throws `MissingError` before it exists.
    static Shell& current();

    /// Shows the login screen (after a logout or an account switch).
    virtual void backToWelcome() = 0;

protected:
    ~Shell() = default;
};
