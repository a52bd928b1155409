/*
 * Turns one TextLook into a ready TextField in a single pass, setting the default format and the
 * limits before the text goes in.
 */
#include "SkinText.h"

#include "../text/TextField.h"

namespace {
// Falls back to left, so an empty or unknown name still gives a valid alignment.
TextFormat::Align alignOf(const std::string& name) {
    if (name == "center") return TextFormat::Align::Center;
    if (name == "right") return TextFormat::Align::Right;
    return TextFormat::Align::Left;
}
}  // namespace

Ref<DisplayObject> makeSkinText(const TextLook& node) {
    auto field = make<TextField>();
    TextFormat format;
    format.font = node.font;
    format.size = node.size;
    format.color = node.color;
    format.bold = node.bold;
    format.align = alignOf(node.align);
    format.leading = node.leading;
    field->setDefaultTextFormat(format);
    field->setSize(node.width, node.height);
    field->setWordWrap(node.wrap);
    field->setValign(node.valign == "middle" ? TextField::VAlign::Middle : TextField::VAlign::Top);
    if (node.outlined) field->setOutline(node.outline);
    if (node.input) {
        field->setType(TextField::Type::Input);
        // An input is multiline just where it also wraps; for a label the setting is left as the
        // field has it.
        field->setMultiline(node.wrap);
    }
    // A label is read, not selected; only what the player types into takes the caret.
    field->setSelectable(node.input);
    field->setMaxChars(node.maxChars);
    field->setText(node.text);
    return field;
}
