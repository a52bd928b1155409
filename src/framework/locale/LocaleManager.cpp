/*
 * Looks up texts by key and text formats by style name, and builds the tasks that fetch the
 * language file, the style sheet and the fonts. The language and style handlers fill `language_`
 * and `styleSheet_`, which `text` and `getStyle` read, and both throw while theirs is unset. A
 * failed load stores an empty element or sheet, so later lookups find nothing instead of throwing.
 * Fonts take a longer way: a `SimpleTask` starts a `DataLoader` of its own, and `fontLoads_` links
 * the two until the load ends.
 */
#include "LocaleManager.h"

#include <algorithm>

#include "framework/tasks/TaskEvent.h"
#include "framework/utils/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/text/FontData.h"

namespace {

constexpr const char* missingText = "undefined";

// The search goes on behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: an empty text is found at every position and the loop
// would not end.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void replaceFirst(std::string& text, std::string_view what, std::string_view with) {
    std::size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

// Compares whole names and ignores case: "lishu" matches "LiShu", while a longer name that merely
// starts with it does not, because the four-iterator `std::equal` also compares lengths.
bool carries(const std::vector<std::string>& families, std::string_view wanted) {
    return std::any_of(families.begin(), families.end(), [wanted](const std::string& family) {
        return std::equal(family.begin(), family.end(), wanted.begin(), wanted.end(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    });
}

}  // namespace

LocaleManager& LocaleManager::instance() { return Runtime::current().single<LocaleManager>(); }

std::string LocaleManager::text(std::string_view key, const std::vector<Value>& args) const {
    if (!language_) throw MissingError("Language resource is not loaded!");
    const auto& entries = language_->children;
    // Entries are searched in file order, so the first of two entries with the same name wins.
    auto found = std::find_if(entries.begin(), entries.end(),
                              [key](const XmlElement& entry) { return entry.attribute("name") == key; });
    if (found == entries.end()) return missingText;
    std::string result = found->text;
    // Line breaks are converted before the arguments go in, so a backslash and n inside an
    // argument stay as they are.
    replaceAll(result, "\\n", "\n");
    // Each argument fills the first occurrence of its placeholder only: "{0}/{1}" with "3" and
    // "10" becomes "3/10". Placeholders without an argument stay visible, and surplus arguments
    // change nothing.
    for (std::size_t i = 0; i < args.size(); ++i) replaceFirst(result, "{" + std::to_string(i) + "}", args[i].toText());
    return result;
}

std::optional<TextFormat> LocaleManager::getStyle(std::string_view styleName) const {
    // Checked before the sheet, so `createText` with no style name works even while no style sheet
    // is there.
    if (styleName.empty()) return std::nullopt;
    if (!styleSheet_) throw MissingError("Style sheet is not loaded!");
    return styleSheet_->style(styleName);
}

Ref<TextField> LocaleManager::createText(std::string_view content, std::string_view styleName, bool isKey, bool) const {
    auto field = make<TextField>();
    if (auto format = getStyle(styleName)) field->setDefaultTextFormat(*format);
    field->setText(isKey && !content.empty() ? getText(content) : std::string(content));
    return field;
}

// --- The language file ----------------------------------------------------------------------------------------------

Ref<DataLoader> LocaleManager::createLanguageTask(std::string url) {
    auto loader = make<DataLoader>(std::move(url), ResourceType::XML_DATA_FORMAT);
    loader->setCache(true);
    loader->on(TaskEvent::TASK_COMPLETE, this, &LocaleManager::onLanguageLoaded);
    loader->on(TaskEvent::TASK_ERROR, this, &LocaleManager::onLanguageFailed);
    return loader;
}

void LocaleManager::onLanguageLoaded(TaskEvent& event) { language_ = static_cast<DataLoader&>(event.task()).xml(); }

// Start-up goes on without the texts: every key reads as missing.
void LocaleManager::onLanguageFailed() {
    // The element is empty but not null, so `hasLanguage` turns true and `text` answers
    // "undefined" instead of throwing.
    language_ = std::make_shared<const XmlElement>();
    Debug::error("Language Service request error.", this);
}

// --- The style sheet ------------------------------------------------------------------------------------------------

Ref<DataLoader> LocaleManager::createStyleTask(std::string url) {
    auto loader = make<DataLoader>(std::move(url), ResourceType::XML_DATA_FORMAT);
    loader->on(TaskEvent::TASK_COMPLETE, this, &LocaleManager::onStyleLoaded);
    loader->on(TaskEvent::TASK_ERROR, this, &LocaleManager::onStyleFailed);
    return loader;
}

void LocaleManager::onStyleLoaded(TaskEvent& event) {
    auto document = static_cast<DataLoader&>(event.task()).xml();
    // A missing document is parsed as empty text, so it takes the same path as any other sheet.
    std::optional<StyleSheet> sheet = StyleSheet::parse(document ? document->text : "");
    if (!sheet) Debug::error("Can not parse style file.", this);
    // An unreadable sheet is replaced by an empty one, which also drops the styles of an earlier
    // sheet.
    styleSheet_ = sheet ? std::move(sheet) : StyleSheet();
}

void LocaleManager::onStyleFailed() {
    styleSheet_ = StyleSheet();
    Debug::error("Style Service request error.", this);
}

// --- The font library -----------------------------------------------------------------------------------------------

Ref<SimpleTask> LocaleManager::createFontTask(std::string url) {
    auto task = make<SimpleTask>();
    // The function is stored in the task itself, so it holds the task weakly; a strong reference
    // would make the task keep itself alive.
    task->addExecute([url = std::move(url), waiting = Weak<SimpleTask>(task)] {
        if (Ref<SimpleTask> owner = waiting.lock()) instance().loadFontLibrary(url, owner);
    });
    fontTask_ = task;
    return task;
}

void LocaleManager::loadFontLibrary(const std::string& url, Ref<SimpleTask> task) {
    auto loader = make<DataLoader>(url, ResourceType::BINARY_DATA_FORMAT);
    loader->on(TaskEvent::TASK_COMPLETE, this, &LocaleManager::onFontLibraryLoaded);
    loader->on(TaskEvent::TASK_ERROR, this, &LocaleManager::onFontLibraryFailed);
    // Recorded before `load`, because both handlers find the waiting task through this entry.
    fontLoads_.emplace_back(loader, std::move(task));
    loader->load();
}

void LocaleManager::onFontLibraryLoaded(TaskEvent& event) {
    auto& loader = static_cast<DataLoader&>(event.task());
    Ref<SimpleTask> task = takeFontTask(loader);
    std::vector<std::string> families = FontData::add(loader.bytes() ? loader.bytes()->data : "");
    // This one library must bring every family in `FONT_FAMILIES`; families added by an earlier
    // library do not count. With "lishu" alone the task fails, since "digital" is missing.
    bool complete = std::all_of(std::begin(FONT_FAMILIES), std::end(FONT_FAMILIES),
                                [&families](const char* family) { return carries(families, family); });
    if (!complete) {
        Debug::error("Can not parse font file.", this);
        if (task) task->taskError();
        return;
    }
    if (task) task->taskComplete();
}

void LocaleManager::onFontLibraryFailed(TaskEvent& event) {
    Ref<SimpleTask> task = takeFontTask(event.task());
    Debug::error("Font Service request error.", this);
    if (task) task->taskError();
}

Ref<SimpleTask> LocaleManager::takeFontTask(Task& loader) {
    auto found = std::find_if(fontLoads_.begin(), fontLoads_.end(),
                              [&loader](const auto& load) { return load.first.get() == &loader; });
    if (found == fontLoads_.end()) return {};
    // Copied out before the erase, which destroys the pair that holds it.
    Ref<SimpleTask> task = found->second;
    fontLoads_.erase(found);
    return task;
}
