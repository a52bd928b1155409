/*
 * Makes a TextField from a TextSpec, with the text put in last, once format, size, input mode and
 * length limit are in place.
 */
#include "TextPart.h"

#include "../text/TextField.h"

namespace {
// The match is exact and minds case: "Center" comes out as left, as does an unknown name.
TextFormat::Align alignOf(const std::string& name) {
    if (name == "center") return TextFormat::Align::Center;
    if (name == "right") return TextFormat::Align::Right;
    return TextFormat::Align::Left;
}
}  // namespace

Ref<DisplayObject> makeTextPart(const TextSpec& spec) {
    auto field = make<TextField>();
    TextFormat format;
    format.font = spec.font;
    format.size = spec.size;
    format.color = spec.color;
    format.bold = spec.bold;
    format.align = alignOf(spec.align);
    format.leading = spec.leading;
    field->setDefaultTextFormat(format);
    field->setSize(spec.width, spec.height);
    field->setWordWrap(spec.wrap);
    // Every valign other than "middle" means top.
    field->setValign(spec.valign == "middle" ? TextField::VAlign::Middle : TextField::VAlign::Top);
    // Without the flag the part's outline is ignored.
    if (spec.outlined) field->setOutline(spec.outline);
    if (spec.input) {
        field->setType(TextField::Type::Input);
        field->setMultiline(spec.wrap);
    }
    // A label is read, not selected; only what the player types into takes the caret.
    field->setSelectable(spec.input);
    field->setMaxChars(spec.maxChars);
    field->setText(spec.text);
    return field;
}
