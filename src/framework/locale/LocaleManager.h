#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/loader/DataLoader.h"
#include "framework/tasks/SimpleTask.h"
#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextField.h"

class TaskEvent;

/// The player's texts by key from a language file, text styles from a style sheet, and the fonts of a font
/// library. Each comes from a task that the caller starts; what a finished task brought replaces what was there.
///
/// A language file is an XML document whose root holds one element per text, its key in the attribute `name`:
///
///     <texts><text name="content_util_tip1">{0}万</text></texts>
///
/// In a text, a backslash and the letter n stand for a line break, and "{0}", "{1}" … for the lookup's arguments.
/// A style file is an XML document whose root element holds the style-sheet text (see `StyleSheet`).
class LocaleManager : public EventDispatcher {
public:
    static LocaleManager& instance();

    /// The text of `key` with its line breaks and its arguments filled in; "undefined" when the language has no
    /// such text. Throws when no language task has ended yet.
    template <class... Args>
    std::string getText(std::string_view key, const Args&... args) const {
        return text(key, {Value(args)...});
    }
    std::string text(std::string_view key, const std::vector<Value>& args) const;

    /// The style of that name as a text format; nothing for an empty name or one the sheet lacks. Throws when no
    /// style task has ended yet.
    std::optional<TextFormat> getStyle(std::string_view styleName) const;
    /// A text field set in the style; when `isKey`, a non-empty text is the key of what it shows. Fonts
    /// registered from a font library are drawn like installed ones, so `embedFont` changes nothing here.
    Ref<TextField> createText(std::string_view content, std::string_view styleName, bool isKey = false,
                              bool embedFont = false) const;

    /// Unstarted tasks: the language file (fetched once, no stamp), the style file, and the font library.
    Ref<DataLoader> createLanguageTask(std::string url);
    Ref<DataLoader> createStyleTask(std::string url);
    Ref<SimpleTask> createFontTask(std::string url);

    /// The families that a font library must carry.
    static constexpr const char* FONT_FAMILIES[] = {"LiShu", "digital"};

    bool hasLanguage() const { return language_ != nullptr; }

private:
    void onLanguageLoaded(TaskEvent& event);
    void onLanguageFailed();
    void onStyleLoaded(TaskEvent& event);
    void onStyleFailed();

    void loadFontLibrary(const std::string& url, Ref<SimpleTask> task);
    void onFontLibraryLoaded(TaskEvent& event);
    void onFontLibraryFailed(TaskEvent& event);
    Ref<SimpleTask> takeFontTask(Task& loader);

    std::shared_ptr<const XmlElement> language_;
    std::optional<StyleSheet> styleSheet_;
    Ref<SimpleTask> fontTask_;
    // Font libraries being fetched, each with the task that waits for it.
    std::vector<std::pair<Ref<DataLoader>, Ref<SimpleTask>>> fontLoads_;
};
