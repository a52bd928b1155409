#pragma once

/// Something that runs once a displayed frame.
class ITick {
public:
    virtual void tick() = 0;

protected:
    ~ITick() = default;
};
