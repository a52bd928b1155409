#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../display/DisplayObject.h"
#include "TextFormat.h"

class Event;
class KeyboardEvent;
class MouseEvent;
class TextEvent;

/// A box of text: plain or from the small markup, in runs of formats, laid out in lines that wrap at the box's
/// width when asked (Chinese breaks between any two characters, but never before closing punctuation nor after
/// opening). The box is the field's bounds and its hit area; setting width or height resizes the box rather than
/// scaling it. An input field takes focus when pressed, shows a blinking caret, and edits its text from keys,
/// committed text, the input method's composition and the clipboard, sending "change" after each edit.
///
/// An unwrapped line is laid out only as far as its box could show it, so a text of any length costs no more than
/// a full box.
///
/// Indices and lengths count characters (code points), not bytes.
class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };
    enum class Type { Dynamic, Input };
    enum class VAlign { Top, Middle };

    TextField();
    ~TextField() override;

    // --- Content ---------------------------------------------------------------------------------------------------

    /// The plain text; line feeds ("\n", "\r" or both) break lines and runs of blanks stay.
    std::string text() const;
    /// Replaces the text, all of it in the default format.
    void setText(std::string_view text);
    void appendText(std::string_view text);
    /// Markup of the field's runs.
    std::string htmlText() const;
    /// Replaces the text with what the markup says, over the default format. See `Markup`.
    void setHtmlText(std::string_view markup);
    int length() const;
    const std::vector<TextRun>& runs() const { return runs_; }

    // --- Formats ---------------------------------------------------------------------------------------------------

    /// The format of new text: of `setText`, of typing, and the base of markup. Always complete.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    /// Applies what `format` sets over the default format.
    void setDefaultTextFormat(const TextFormat& format);
    /// Applies what `format` sets to the characters [begin, end); -1 stands for the start and the end.
    /// A single index (end left at -1 with begin set) formats that one character.
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    /// What the characters [begin, end) have in common (the default format for an empty field).
    TextFormat textFormat(int begin = -1, int end = -1) const;

    // --- The box ---------------------------------------------------------------------------------------------------

    void setSize(double width, double height);
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    /// When not None, the box follows the text: it grows from the left edge, the centre or the right edge
    /// (with wordWrap on, only its height follows).
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    /// Whether an input field takes line breaks: Enter, and those in typed or pasted text.
    bool multiline() const { return multiline_; }
    void setMultiline(bool on);
    VAlign valign() const { return valign_; }
    void setValign(VAlign v);

    /// The laid-out text's size in pixels, without the box's gutter.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    /// The text of a line, counted from 0, without the break that ends it.
    std::string lineText(int line) const;

    /// Lines, counted from 1: the first shown, and the greatest first line that still fills the box.
    int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;

    // --- Look ------------------------------------------------------------------------------------------------------

    bool background() const { return background_; }
    void setBackground(bool on);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb);
    bool border() const { return border_; }
    void setBorder(bool on);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb);
    /// A dark glow of a few pixels around the glyphs, for text over pictures; none when unset.
    const std::optional<std::uint32_t>& outline() const { return outline_; }
    void setOutline(std::optional<std::uint32_t> rgb);

    // --- Input -----------------------------------------------------------------------------------------------------

    Type type() const { return type_; }
    void setType(Type t);
    /// Kept for the skins; a field has no selection of its own yet.
    bool selectable() const { return selectable_; }
    void setSelectable(bool on) { selectable_ = on; }
    /// The most characters an input field takes from the user; 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    /// Which characters the user may enter, like "0-9a-zA-Z" or "^ " (ranges, ^ to exclude what follows,
    /// backslash for a literal '-', '^' or '\'); empty lets everything through.
    const std::string& restrict() const { return restrict_; }
    void setRestrict(std::string chars) { restrict_ = std::move(chars); }
    /// Shows every character as a dot.
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);

    /// The caret, as a character index.
    int caretIndex() const { return caret_; }
    void setCaretIndex(int index);
    /// The caret's box in the field's own space, for placing an input method's popup.
    Rect caretRect() const;
    /// What an input method is composing at the caret, shown underlined but not yet in the text.
    const std::string& composition() const { return preedit_; }
    bool caretShown() const { return caretOn_; }

    /// Inserts text at the caret as the user would: filtered by `restrict`, cut to `maxChars`, "change" after.
    void insertText(std::string_view text);

protected:
    Rect contentBounds() const override;
    void paintContent(Canvas& canvas) const override;
    bool hitContent(Point local) const override;

private:
    struct Layout;

    // Content and formats.
    void replaceRuns(std::vector<TextRun> runs);
    void reflow();
    std::pair<int, int> range(int begin, int end) const;
    std::size_t splitAt(int index);
    void fitBox();
    void clampScroll();
    const Layout& layout() const;
    /// The most characters of an unwrapped line that the box could show.
    std::size_t longestLine() const;
    void relayout() const;

    // Editing.
    void onMouseDown(MouseEvent& e);
    void onFocusIn(Event& e);
    void onFocusOut(Event& e);
    void onKeyDown(KeyboardEvent& e);
    void onTextInput(TextEvent& e);
    void onComposition(TextEvent& e);
    void loseFocus();
    int indexAt(Point local) const;
    int caretShownAt() const;
    int lineEdge(bool end) const;
    void erase(int from, int to);
    void paste();
    void edited();
    void caretMoved();
    void tellStage();
    void startBlink();
    void blink();

    std::vector<TextRun> runs_;
    TextFormat defaultFormat_;
    double boxWidth_ = 100, boxHeight_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool multiline_ = false;
    VAlign valign_ = VAlign::Top;
    int scrollV_ = 1;
    bool background_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    bool border_ = false;
    std::uint32_t borderColor_ = 0x000000;
    std::optional<std::uint32_t> outline_;
    Type type_ = Type::Dynamic;
    bool selectable_ = true;
    int maxChars_ = 0;
    std::string restrict_;
    bool password_ = false;
    int caret_ = 0;
    std::string preedit_;
    int preeditCursor_ = 0;
    bool focused_ = false;
    bool caretOn_ = false;
    std::uint64_t blinkTimer_ = 0;
    mutable std::unique_ptr<Layout> layout_;
};
