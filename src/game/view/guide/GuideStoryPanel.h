#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/Container.h"

class Clip;
class IconLoader;
class MouseEvent;
class TextField;

/// A story told between the hero and a character, a line at a time over a dimmed map, with both portraits:
/// whoever speaks stands in front. Each tap shows the next line; after the last the story ends and the guide
/// moves on.
class GuideStoryPanel : public Sprite {
public:
    GuideStoryPanel();

    /// Tells the story of step `guideCfgId`.
    void getTalk(std::int32_t guideCfgId);
    /// Ends the story without moving the guide on, as when the player leaves the world map.
    void dispose();

    /// The line shown now, as the table has it; empty before the first.
    const std::string& currentLine() const { return line_; }

    /// A line of the hero's own begins with this mark.
    static constexpr char HERO_MARK = '#';
    static constexpr const char* SYMBOL = "guideStoryPanel";
    /// The character whose picture is the text box.
    static constexpr std::int32_t BOX_PICTURE = 1001;

private:
    void onTap(MouseEvent& e);
    void showLine();
    void finish();
    void placeNpc(Event& e);
    void placeHero(Event& e);

    Ref<Clip> skin_;
    Ref<Clip> box_;
    Ref<IconLoader> boxPicture_;
    Ref<IconLoader> npc_;
    Ref<IconLoader> hero_;
    Ref<TextField> name_;
    Ref<TextField> talk_;
    Value::List lines_;
    std::string npcName_;
    std::string line_;
    std::size_t next_ = 0;
    bool ended_ = false;
};
