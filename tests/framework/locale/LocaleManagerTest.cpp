/*
 * Checks texts, styles and fonts that the locale manager loads from a test file server. A test
 * puts a file on the server, asks the manager for a task, and passes it to run(), which executes
 * it and pumps events until it has completed or failed. The result is then read from the manager,
 * and failures are also looked up in the traced log, which is why logging is switched on. Texts
 * and styles can be asked for only after a load has been tried; before that the getters throw.
 */
#include "RuntimeTest.h"
#include "TestFileServer.h"
#include "TinyFont.h"
#include "framework/core/Config.h"
#include "framework/locale/LocaleManager.h"
#include "framework/tasks/TaskEvent.h"
#include "framework/utils/Debug.h"
#include "platform/net/EventPump.h"

namespace {
constexpr int patienceMs = 5000;

// In this raw string \n is a backslash and an n, which getText() turns into a line break. The name
// "twice" occurs twice and the first entry wins. The tip shows that the name attribute counts and
// not the element's own name.
constexpr const char* languageFile = R"(<?xml version="1.0" encoding="utf-8"?>
<texts>
  <t name="twice">a{0}b{0}</t>
  <t name="lines">一\n二\n三</t>
  <t name="swapped">{1}-{0}</t>
  <t name="twice">second of the name</t>
  <other name="tip">{0}万</other>
</texts>)";

// How a task ended.
class Ending : public Object {
public:
    // Retries are not recorded, so event stays empty until the task has really ended.
    explicit Ending(Task& task) {
        task.on(TaskEvent::TASK_COMPLETE, this, &Ending::record);
        task.on(TaskEvent::TASK_ERROR, this, &Ending::record);
    }
    void record(TaskEvent& e) { event = e.type(); }
    std::string event;
};
}  // namespace

class LocaleManagerTest : public RuntimeTest {
protected:
    LocaleManagerTest() {
        Config::setConfig("webbase", files.base());
        Debug::setDebug(true);
    }

    // Returns the type of the final event, or an empty string if none came within patienceMs.
    std::string run(const Ref<Task>& task) {
        auto ending = make<Ending>(*task);
        turn([&] { task->execute(); });
        EXPECT_TRUE(EventPump::runUntil([&] { return !ending->event.empty(); }, patienceMs));
        return ending->event;
    }

    bool logged(const std::string& words) const {
        for (const std::string& line : traced)
            if (line.find(words) != std::string::npos) return true;
        return false;
    }

    LocaleManager& locale = LocaleManager::instance();
    TestFileServer files;
};

TEST_F(LocaleManagerTest, TextsFillTheFirstPlaceholderOfEachNumberAndBreakLines) {
    EXPECT_THROW(locale.getText("twice"), MissingError);
    files.put("lang.xml", languageFile);
    EXPECT_EQ(run(locale.createLanguageTask("lang.xml")), "task_complete");
    EXPECT_EQ(files.received().at(0).target, "/lang.xml") << "the language file is fetched without a stamp";

    // Just the first {0} is filled, so "a{0}b{0}" with 5 gives "a5b{0}". A placeholder without an
    // argument stays, as in "{1}-x", and an unknown name gives "undefined".
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {locale.getText("twice", 5), "a5b{0}"},       {locale.getText("lines"), "一\n二\n三"},
        {locale.getText("swapped", "x", "y"), "y-x"}, {locale.getText("swapped", "x"), "{1}-x"},
        {locale.getText("tip", 1.5), "1.5万"},        {locale.getText("missing", 1), "undefined"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(LocaleManagerTest, ALanguageThatCannotBeHadLeavesEveryTextMissing) {
    // The unclosed t element makes the file unreadable, which ends in the same error as a file
    // that is not there.
    files.put("broken.xml", "<texts><t name='a'>x</texts>");
    for (const char* file : {"absent.xml", "broken.xml"}) {
        SCOPED_TRACE(file);
        traced.clear();
        EXPECT_EQ(run(locale.createLanguageTask(file)), "task_error");
        // After a failed load the getter no longer throws but treats the name as missing.
        EXPECT_EQ(locale.getText("a"), "undefined");
        EXPECT_TRUE(logged("Language Service request error."));
    }
}

TEST_F(LocaleManagerTest, StylesComeFromTheStyleFileAndSetNewTextFields) {
    EXPECT_THROW(locale.getStyle(".title"), MissingError);
    files.put("lang.xml", languageFile);
    files.put("styles.xml", "<styles><![CDATA[ .title { font-size: 30px; color: #ff0000 } ]]></styles>");
    // The rule has no closing brace, so the XML can be read but the style sheet inside it cannot.
    files.put("bad.xml", "<styles>.title { font-size: 30px </styles>");
    run(locale.createLanguageTask("lang.xml"));
    EXPECT_EQ(run(locale.createStyleTask("styles.xml")), "task_complete");

    EXPECT_EQ(locale.getStyle(".title")->size, 30);
    EXPECT_EQ(locale.getStyle(""), std::nullopt);
    // With true the first argument is a name to look up; without it, as in the ".none" call below,
    // it is the text itself.
    Ref<TextField> keyed = locale.createText("twice", ".title", true);
    EXPECT_EQ(keyed->text(), "a{0}b{0}");
    EXPECT_EQ(keyed->defaultTextFormat().color, 0xFF0000u);
    EXPECT_EQ(locale.createText("twice", ".none")->text(), "twice");

    // A sheet that cannot be parsed is logged but still completes its task, whereas a file that
    // cannot be fetched fails it.
    struct Case {
        const char* file;
        const char* event;
        const char* log;
    } failures[] = {
        {"bad.xml", "task_complete", "Can not parse style file."},
        {"absent.xml", "task_error", "Style Service request error."},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.file);
        // Loads the good sheet again so that there is a style to lose; finding none afterwards
        // shows that the failed load cleared it.
        run(locale.createStyleTask("styles.xml"));
        EXPECT_EQ(run(locale.createStyleTask(c.file)), c.event);
        EXPECT_TRUE(logged(c.log));
        EXPECT_EQ(locale.getStyle(".title"), std::nullopt) << "the failed sheet did not replace the old one";
    }
}

TEST_F(LocaleManagerTest, AFontLibraryCompletesOnceBothFamiliesAreRegistered) {
    // Both families must be in the file; with LiShu alone, as in half.ttf in the next test, the
    // task fails.
    files.put("fonts.ttc", TinyFont::collection({"LiShu", "digital"}));
    EXPECT_EQ(run(locale.createFontTask("fonts.ttc")), "task_complete");
}

TEST_F(LocaleManagerTest, AFontLibraryThatIsNotFontsOrNotThereFailsItsTask) {
    files.put("fonts.bin", "these bytes are no font");
    files.put("half.ttf", TinyFont::font("LiShu"));
    struct Case {
        const char* file;
        const char* log;
    } cases[] = {
        {"fonts.bin", "Can not parse font file."},
        {"half.ttf", "Can not parse font file."},
        {"absent.bin", "Font Service request error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Ref<SimpleTask> task = locale.createFontTask(c.file);
        std::size_t before = files.received().size();
        // Gives a task that starts by itself the chance to show up, since creating the task must
        // not send a request.
        step(1);
        EXPECT_EQ(files.received().size(), before) << "the font task fetched before it was started";
        EXPECT_EQ(run(task), "task_error");
        EXPECT_TRUE(logged(c.log));
    }
}
