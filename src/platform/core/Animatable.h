#pragma once

#include <string_view>

/// Numbers that a tween can move by name ("x", "alpha", "volume" …). An unknown name throws `MissingError`.
class Animatable {
public:
    virtual double animated(std::string_view name) const = 0;
    virtual void animate(std::string_view name, double value) = 0;

protected:
    ~Animatable() = default;
};
