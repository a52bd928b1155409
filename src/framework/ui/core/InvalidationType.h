#pragma once

/// The parts of a component's state that a change can leave to be redrawn.
struct InvalidationType {
    /// Every part at once: a new component, or `validateNow`.
    static constexpr const char* ALL = "all";
    static constexpr const char* SIZE = "size";
    static constexpr const char* STYLES = "styles";
    static constexpr const char* STATE = "state";
    static constexpr const char* DATA = "data";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SELECTED = "selected";
    static constexpr const char* LABEL = "label";
    /// New data: the scroll window goes back to its start.
    static constexpr const char* NOSCROLL = "noScroll";
};
