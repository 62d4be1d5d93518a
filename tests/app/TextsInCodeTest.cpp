// The texts that the code and the markup ask for by key are in the string tables, and what the player reads is not
// written into the code in one language.
#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Engine/core/Strings.h"
#include "Engine/scene/Templates.h"
#include "Ox/text/LangSwitching.h"
#include "Ox/text/StringTable.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

/// How far before a literal the call that takes it may begin, in characters.
constexpr size_t Reach = 80;

/// A string literal of the code, without its quotes.
struct Literal {
    std::string text;
    size_t begin = 0;
    size_t end = 0;
};

struct SourceFile {
    /// From the top of the sources, as "GameSim/ui/UiMain.cpp".
    std::string path;
    std::string text;
    /// The text with its comments and the insides of its literals blanked, so that only code is left to read.
    std::string code;
    std::vector<Literal> literals;

    int lineAt(size_t offset) const {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }
    /// The first character of code after `offset` that is not white space, or none.
    char codeAfter(size_t offset) const {
        const size_t found = code.find_first_not_of(" \t\r\n", offset);
        return found == std::string::npos ? '\0' : code[found];
    }
};

/// Splits the code from its comments and literals. Raw strings are not read: the game's code has none.
SourceFile lex(std::string path, std::string text) {
    SourceFile file{std::move(path), text, text, {}};
    std::string& code = file.code;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            const size_t end = std::min(text.find('\n', i), text.size());
            std::fill(code.begin() + static_cast<std::ptrdiff_t>(i), code.begin() + static_cast<std::ptrdiff_t>(end),
                      ' ');
            i = end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            std::fill(code.begin() + static_cast<std::ptrdiff_t>(i), code.begin() + static_cast<std::ptrdiff_t>(end),
                      ' ');
            i = end - 1;
        } else if (text[i] == '"' ||
                   (text[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            // A quote after a digit parts the digits of a number.
            const char quote = text[i];
            size_t end = i + 1;
            while (end < text.size() && text[end] != quote && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
            if (quote == '"') file.literals.push_back({text.substr(i + 1, end - i - 1), i, end + 1});
            std::fill(code.begin() + static_cast<std::ptrdiff_t>(i + 1),
                      code.begin() + static_cast<std::ptrdiff_t>(end), ' ');
            i = end;
        }
    }
    return file;
}

/// Every C++ file of the game.
std::vector<SourceFile> sources() {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCES)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        files.push_back(lex(file.lexically_relative(SOURCES).generic_string(), text.str()));
    }
    return files;
}

/// The keys of the string tables are "Family#..." or one word; a literal of a family that the tables use, whole and
/// not the head of a longer key, is a key.
std::set<std::string> familiesOf(const Ox::StringTable::Texts& texts) {
    std::set<std::string> families;
    for (const auto& [key, text] : texts)
        if (const size_t mark = key.find('#'); mark != std::string::npos) families.insert(key.substr(0, mark));
    return families;
}

bool hasChinese(std::string_view literal) {
    return std::ranges::any_of(Engine::decodeUtf8(literal),
                               [](char32_t c) { return c >= U'\u3000' && c <= U'\u9fff'; });
}

class TextsInCodeTest : public GameTest {
protected:
    TextsInCodeTest() { start().run("until btnStart"); }

    /// What every language lacks of these keys, with where they are asked for.
    static std::vector<std::string> missing(const std::multimap<std::string, std::string>& asked) {
        std::vector<std::string> lacking;
        for (const auto& [key, where] : asked)
            for (const auto& [language, texts] : Ox::StringTable::data())
                if (!texts.contains(key)) lacking.push_back(fmt::format("{}: {} has no \"{}\"", where, language, key));
        return lacking;
    }
};

TEST_F(TextsInCodeTest, EveryKeyThatTheCodeAsksForHasItsText) {
    ASSERT_FALSE(Ox::StringTable::data().empty());
    const std::set<std::string> families = familiesOf(Ox::StringTable::data().begin()->second);
    const std::regex familyKey(R"re(([A-Za-z][A-Za-z0-9_]*)#[^\s{}]*[^\s{}#])re");
    const std::regex askedByName(R"re(StringTable::get\(\s*$)re");

    std::multimap<std::string, std::string> asked;
    for (const SourceFile& file : sources())
        for (const Literal& literal : file.literals) {
            // The head of a longer key is not a key of its own.
            const char next = file.codeAfter(literal.end);
            if (next == '+') continue;
            std::smatch family;
            const bool keyed = std::regex_match(literal.text, family, familyKey) && families.contains(family[1]);
            const size_t from = literal.begin > Reach ? literal.begin - Reach : 0;
            const std::string_view before = std::string_view(file.code).substr(from, literal.begin - from);
            const bool byName =
                (next == ',' || next == ')') && std::regex_search(before.begin(), before.end(), askedByName);
            if (keyed || byName)
                asked.emplace(literal.text, fmt::format("{}:{}", file.path, file.lineAt(literal.begin)));
        }
    EXPECT_GT(asked.size(), 100u) << "the search finds the keys that the code is known to ask for";
    EXPECT_TRUE(asked.contains("Ui#Game2_ClearObstacleFirst"));
    EXPECT_TRUE(asked.contains("MoneyNotEnough"));
    EXPECT_THAT(missing(asked), testing::IsEmpty());
}

TEST_F(TextsInCodeTest, EveryKeyThatATemplateOrASceneAsksForHasItsText) {
    std::multimap<std::string, std::string> asked;
    const std::vector<std::string> faults = Engine::Templates::checkAll([&](const Engine::Node& root) {
        for (const Engine::Ref<Ox::LangSwitchingCom>& keyed : root.allBelow<Ox::LangSwitchingCom>(true))
            asked.emplace(std::string(Engine::trim(keyed->key)), root.name + " " + keyed->node()->name);
    });
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_TRUE(asked.contains("Ui#OK")) << "the boxes' buttons are keyed in their templates";
    EXPECT_THAT(missing(asked), testing::IsEmpty());
}

// Chinese may stand in the code where the player never reads it: the log, the names of the sound files, the window's
// title in both languages (given before any table is read), the engine's line-breaking rules and the developers' own
// panels and test boards.
TEST_F(TextsInCodeTest, NoTextThatThePlayerReadsIsWrittenInChineseInTheCode) {
    const std::vector<std::string> unread = {"Engine/", "debug/", "Ox/extras/", "GameMt/view/test/", "app/main.cpp"};
    std::vector<std::string> written;
    for (const SourceFile& file : sources()) {
        if (std::ranges::any_of(unread, [&](const std::string& top) { return file.path.starts_with(top); }) ||
            file.path.ends_with("/Sound.cpp"))
            continue;
        for (const Literal& literal : file.literals) {
            if (!hasChinese(literal.text)) continue;
            // The statement that the literal stands in, from the end of the one before it.
            const size_t begin = file.code.find_last_of(";{}", literal.begin);
            const size_t from = begin == std::string::npos ? 0 : begin;
            if (file.code.find("Log::", from) < literal.begin) continue;
            written.push_back(fmt::format("{}:{}: \"{}\"", file.path, file.lineAt(literal.begin), literal.text));
        }
    }
    EXPECT_THAT(written, testing::IsEmpty());
}

} // namespace
