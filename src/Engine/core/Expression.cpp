/*
 * Replaces each `${...}` in a text by the value of the expression inside it. `substitute` cuts the
 * expression out, `evaluate` splits off an optional zero padding, and `Parser` works out the rest
 * while it reads, without building a tree. Each grammar method consumes its part from the front of
 * the shared `rest` and calls the next tighter one. Because reading and computing are one act, an
 * operand must be parsed even when its value is not needed.
 */
#include "Engine/core/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/core/Random.h"
#include "Engine/core/Strings.h"

namespace Engine {

namespace {

/// Variables are texts, and stay so until arithmetic needs their number.
class Value {
public:
    Value(double value) : amount(value) {}
    Value(std::string value) : words(std::move(value)) {}

    // `words` counts only while `amount` is empty.
    std::optional<double> tryNumber() const { return amount ? amount : tryParseDouble(words); }
    double number() const {
        if (const auto value = tryNumber()) return *value;
        throw ParseError(fmt::format("\"{}\" is not a number", words));
    }
    std::string text() const {
        constexpr double Precision = 1e6;
        // Rounding to six places hides binary noise, so 0.1 + 0.2 gives "0.3". Adding 0.0 turns a
        // negative zero into a plain one, which keeps the sign out of the text.
        return amount ? fmt::format("{}", std::round(*amount * Precision) / Precision + 0.0) : words;
    }
    bool truth() const { return isTruthy(text()); }
    bool equals(const Value& other) const {
        // Two numeric texts compare by amount, so "1.0" equals "1"; if either is not a number, the
        // texts must match exactly.
        return tryNumber() && other.tryNumber() ? number() == other.number() : text() == other.text();
    }

private:
    std::optional<double> amount;
    std::string words;
};

double applyFunction(std::string_view name, const std::vector<double>& arguments) {
    constexpr double RadiansPerDegree = std::numbers::pi / 180;
    // Needs at least one argument, which `word` ensures by parsing one before it looks for a
    // comma.
    const double x = arguments.front();
    if (name == "min") return std::ranges::min(arguments);
    if (name == "max") return std::ranges::max(arguments);
    if (arguments.size() == 1) {
        if (name == "sin") return std::sin(x * RadiansPerDegree);
        if (name == "cos") return std::cos(x * RadiansPerDegree);
        if (name == "abs") return std::abs(x);
        if (name == "floor") return std::floor(x);
        if (name == "round") return std::round(x);
        if (name == "sqrt") return std::sqrt(x);
        // The argument is the seed, counted in thousandths: 0.5 seeds with 500, and so does
        // 0.5001.
        if (name == "rand") return Random(static_cast<uint64_t>(std::llround(x * 1000))).range(0.0f, 1.0f);
    }
    throw ParseError(fmt::format("there is no function {} of {} arguments", name, arguments.size()));
}

// The dot lets "1.5" and dotted names pass as one word. The cast matters because `isalnum` is
// undefined for negative values.
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

/// Recursive descent, from the loosest operator to the tightest.
class Parser {
public:
    Parser(std::string_view source, const VariableLookup& variables) : rest(source), lookup(variables) {}

    Value whole() {
        Value value = choice();
        if (!trim(rest).empty()) throw ParseError(fmt::format("unexpected \"{}\"", rest));
        return value;
    }

private:
    Value choice() {
        Value condition = logic();
        if (!take("?")) return condition;
        // Both branches are evaluated, so an unknown name fails even in the branch that is not
        // chosen.
        const Value yes = choice();
        expect(":");
        const Value no = choice();
        return condition.truth() ? yes : no;
    }

    Value logic() {
        // `and` and `or` bind equally, from left to right: "1 or 0 and 0" is (1 or 0) and 0, which
        // is false. The new operand stands first in `&&` and `||` because a short circuit would
        // otherwise leave its text unread.
        for (Value left = comparison();;) {
            if (take("and "))
                left = comparison().truth() && left.truth();
            else if (take("or "))
                left = comparison().truth() || left.truth();
            else
                return left;
        }
    }

    Value comparison() {
        Value left = sum();
        // The two-character operators come first, or "<=" would be taken as "<" with a stray "="
        // behind it. There is no loop, so a second comparison needs brackets.
        if (take("==")) return left.equals(sum());
        if (take("!=")) return !left.equals(sum());
        if (take("<=")) return left.number() <= sum().number();
        if (take(">=")) return left.number() >= sum().number();
        if (take("<")) return left.number() < sum().number();
        if (take(">")) return left.number() > sum().number();
        return left;
    }

    Value sum() {
        for (Value left = product();;) {
            if (take("+"))
                left = left.number() + product().number();
            else if (take("-"))
                left = left.number() - product().number();
            else
                return left;
        }
    }

    Value product() {
        for (Value left = operand();;) {
            if (take("*"))
                left = left.number() * operand().number();
            else if (take("/"))
                left = left.number() / operand().number();
            else if (take("%"))
                left = std::fmod(left.number(), operand().number());
            else
                return left;
        }
    }

    Value operand() {
        // Binds to the one operand after it, so "-2 + 5" is 3.
        if (take("-")) return -operand().number();
        if (take("!")) return !operand().truth();
        if (take("(")) {
            Value inner = choice();
            expect(")");
            return inner;
        }
        if (take("'")) {
            std::string quoted(takeWhile([](char c) { return c != '\''; }));
            expect("'");
            return quoted;
        }
        return word();
    }

    Value word() {
        // `takeWhile` skips no blanks; the failed `take` calls in `operand` have already removed
        // them.
        const std::string_view name = takeWhile(isWordCharacter);
        if (name.empty()) throw ParseError(fmt::format("a value is missing before \"{}\"", rest));
        // Numbers are tried before calls and variables, so a variable whose name reads as a number
        // cannot be reached.
        if (const auto number = tryParseDouble(name)) return *number;
        if (take("(")) {
            std::vector<double> arguments;
            do arguments.push_back(choice().number());
            while (take(","));
            expect(")");
            return applyFunction(name, arguments);
        }
        if (const std::string* value = lookup(name)) return *value;
        throw ParseError(fmt::format("unknown name \"{}\"", name));
    }

    bool take(std::string_view token) {
        // Leading blanks go even when the token does not match. With nothing but blanks left, the
        // search gives `npos`, which `min` cuts to the length.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token)) throw ParseError(fmt::format("\"{}\" is missing", token));
    }

    std::string_view takeWhile(bool (*belongs)(char)) {
        const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    // Both this reference and the text behind `rest` must outlive the parser.
    const VariableLookup& lookup;
};

std::string evaluate(std::string_view expression, const VariableLookup& lookup) {
    // With n = 7, "n:03" evaluates "n" and pads to width 3, giving "007"; fractions are rounded
    // first. An expression with "?" is never split, since its ":0" may be the other branch of a
    // choice.
    const size_t padding = expression.rfind(":0");
    if (padding == std::string_view::npos || expression.find('?') != std::string_view::npos)
        return Parser(expression, lookup).whole().text();
    const double number = Parser(expression.substr(0, padding), lookup).whole().number();
    return fmt::format("{:0{}}", std::llround(number), parseInt(expression.substr(padding + 1)));
}

} // namespace

std::string substitute(std::string_view text, const VariableLookup& lookup) {
    std::string result;
    for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw ParseError("\"}\" is missing");
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 2, close - open - 2), lookup);
        // Scanning goes on behind the brace, so a value that itself contains "${" is not expanded
        // again.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool isTruthy(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

} // namespace Engine
