/*
 * Pins down the text that the error page shows: handler puts an accepted message and its trace
 * before the older text in sb and trims the tail, while exe and clear switch listening to the
 * engine's log on and off. sb outlives a test, so the fixture empties it first and calls clear
 * afterwards.
 */
#include <gtest/gtest.h>

#include "Engine/core/Log.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameMt/view/level/ExceptionHandler.h"
#include "support/GameTest.h"

using namespace Engine;
namespace ErrorLog = GameMt::ExceptionHandler;

namespace {

class ErrorLogTest : public EngineTest {
protected:
    ErrorLogTest() { ErrorLog::sb.clear(); }
    ~ErrorLogTest() override { ErrorLog::clear(); }

    static void error(const std::string& message, const std::string& trace = {}) {
        ErrorLog::handler(message, trace, Log::Level::Error);
    }
};

} // namespace

TEST_F(ErrorLogTest, TakesErrorsAndExceptionsNewestFirstAndIgnoresTheRest) {
    ErrorLog::handler("a", "", Log::Level::Info);
    ErrorLog::handler("b", "", Log::Level::Warning);
    EXPECT_EQ(ErrorLog::sb, "");

    ErrorLog::handler("x", "", Log::Level::Exception);
    EXPECT_EQ(ErrorLog::sb, "x\n\n\n") << "a short first entry keeps all four characters";
    error("y");
    EXPECT_EQ(ErrorLog::sb, "y\n\n\nx\n\n\n");
}

TEST_F(ErrorLogTest, LosesExactlyOneCharacterAnEntryOnceLongerThanTen) {
    error("abcdefg");
    EXPECT_EQ(ErrorLog::sb, "abcdefg\n\n\n") << "ten characters stay whole";
    error("h", "t");
    EXPECT_EQ(ErrorLog::sb, "h\nt\n\nabcdefg\n\n");
    error("i");
    error("j");
    // Three entries after the first have each pushed the text past ten characters, so each cost
    // one from the tail: the three line breaks behind abcdefg.
    EXPECT_EQ(ErrorLog::sb, "j\n\n\ni\n\n\nh\nt\n\nabcdefg");
}

TEST_F(ErrorLogTest, TrimsWholeCharactersOfChineseText) {
    error("一二三四五六七八九");
    EXPECT_EQ(ErrorLog::sb, "一二三四五六七八九\n\n");
    for (const char* message : {"a", "b", "c", "d"}) error(message);
    // Twelve characters lost one line break at once. The four entries then take the other two
    // breaks and 九 and 八, which shows that the trim counts characters and not UTF-8 bytes.
    EXPECT_EQ(ErrorLog::sb, "d\n\n\nc\n\n\nb\n\n\na\n\n\n一二三四五六七");
}

TEST_F(ErrorLogTest, HearsTheLogOnlyWhileSubscribedAndShowsItOnThePage) {
    const NodeRef page = Node::create("Page");
    Node::create("Text", page)->add<Text>();
    const Ref<InputField> field = page->add<InputField>();
    ErrorLog::output = field;

    Log::error("before");
    ErrorLog::exe();
    ErrorLog::exe();
    Log::error("heard");
    ErrorLog::clear();
    ErrorLog::clear();
    Log::error("after");
    Log::info("plain");
    // The engine's log counts before, heard and after, subscribed or not; the page keeps just
    // heard.
    EXPECT_EQ(takeErrors().size(), 3u);

    EXPECT_EQ(ErrorLog::sb, "heard\n\n\n") << "one entry, though subscribed twice";
    EXPECT_EQ(field->text(), ErrorLog::sb);
    EXPECT_FALSE(ErrorLog::subscribed());
}
