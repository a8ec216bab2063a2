/*
 * Evaluates a text condition against named values in three passes. Tokenize cuts the text into
 * words, strings, parentheses and operators; ShuntingYard reorders these into postfix form by
 * precedence; EvaluateRPN runs that form on a stack of values and turns the last one left into a
 * bool. The passes share no state and hand on token vectors. EvaluateExpression turns the
 * std::invalid_argument that a pass throws into false, so code that calls a pass directly must
 * catch it itself.
 */
#include "sdk/expression_parser.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace sudsway::sdk {
namespace {

// A higher number binds tighter. ShuntingYard asks for it when two operators meet, so an unknown
// operator that stands alone gets as far as ApplyOperator.
int PrecedenceOf(std::string_view op) {
    static const std::map<std::string_view, int> OperatorPrecedence{
        {"||", 1}, {"&&", 2}, {"==", 3}, {"!=", 3}, {"<", 4}, {">", 4}, {"<=", 4}, {">=", 4}, {"!", 5}};
    const auto found = OperatorPrecedence.find(op);
    if (found == OperatorPrecedence.end()) throw std::invalid_argument("Unknown operator.");
    return found->second;
}

bool IsOperatorCharacter(char character) {
    return std::string_view("!&<=>|").find(character) != std::string_view::npos;
}

/// Commas may group the digits.
std::optional<double> ParseNumber(std::string_view text) {
    // "1,000" reads as 1000. A leading comma is refused, so ",5" becomes an identifier.
    return text.starts_with(',') ? std::nullopt : TryParseDouble(ReplaceAll(text, ",", ""));
}

TokenType TypeOfWord(std::string_view word) {
    if (word == "true" || word == "false") return TokenType::Boolean;
    return ParseNumber(word) ? TokenType::Number : TokenType::Identifier;
}

std::optional<double> AsNumber(const ExpressionValue& value) {
    return std::visit(
        []<typename T>(const T& held) -> std::optional<double> {
            // A bool is arithmetic in C++ and is shut out here, so that `true == 1` does not
            // compare as numbers.
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return static_cast<double>(held);
            return std::nullopt;
        },
        value);
}

// A number is true unless it is 0, and a missing value is false. Text must parse as a bool; other
// text throws, which makes the whole condition false in EvaluateExpression.
bool AsBool(const ExpressionValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (const auto flag = TryParseBool(*text)) return *flag;
        throw std::invalid_argument("The text is not a bool.");
    }
    return AsNumber(value).value_or(0) != 0;
}

std::string AsText(const ExpressionValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* single = std::get_if<float>(&value)) return FormatNumber(*single);
    return FormatNumber(AsNumber(value).value_or(0));
}

template <typename T>
int Order(const T& left, const T& right) {
    return (right < left) - (left < right);
}

}  // namespace

bool ExpressionParser::EvaluateExpression(const ExpressionContext& context, std::string_view expression) {
    try {
        return EvaluateRPN(context, ShuntingYard(Tokenize(expression)));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::vector<Token> ExpressionParser::Tokenize(std::string_view expression) {
    std::vector<Token> tokens;
    std::string pending;
    const auto endWord = [&] {
        if (!pending.empty()) tokens.push_back({TypeOfWord(pending), pending});
        pending.clear();
    };

    bool inString = false;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char character = expression[i];
        if (inString && character != '"') {
            pending += character;
            continue;
        }
        if (character == '"') {
            // The token is added even for an empty string, which endWord would drop. The exchange
            // clears `pending`, so endWord does not add the same text again.
            if (inString) tokens.push_back({TokenType::String, std::exchange(pending, {})});
            endWord();
            inString = !inString;
        } else if (IsBlank(expression.substr(i, 1))) {
            endWord();
        } else if (character == '(' || character == ')') {
            endWord();
            tokens.push_back({character == '(' ? TokenType::LeftParen : TokenType::RightParen, {character}});
        } else if (IsOperatorCharacter(character)) {
            endWord();
            std::string op{character};
            // Two operator characters in a row form one token, as in ">=". A minus sign is not
            // among them, so "-5" stays one word.
            if (i + 1 < expression.size() && IsOperatorCharacter(expression[i + 1])) op += expression[++i];
            tokens.push_back({TokenType::Operator, op});
        } else {
            pending += character;
        }
    }
    endWord();
    return tokens;
}

// Operators wait on the stack until one that binds no tighter, a closing parenthesis or the end of
// the input moves them out. `level >= 10 && !newSession` becomes `level 10 >= newSession ! &&`.
std::vector<Token> ExpressionParser::ShuntingYard(const std::vector<Token>& tokens) {
    std::vector<Token> output;
    std::vector<Token> stack;
    const auto operatorIsOnTop = [&] { return !stack.empty() && stack.back().Type == TokenType::Operator; };
    const auto moveTopToOutput = [&] {
        output.push_back(stack.back());
        stack.pop_back();
    };

    for (const Token& token : tokens) {
        switch (token.Type) {
            case TokenType::Operator:
                // Using >= and not > makes equal precedence group from the left: `a == b == c`
                // gives `a b == c ==`. An opening parenthesis on top stops the loop.
                while (operatorIsOnTop() && PrecedenceOf(stack.back().Value) >= PrecedenceOf(token.Value)) {
                    moveTopToOutput();
                }
                stack.push_back(token);
                break;
            case TokenType::LeftParen: stack.push_back(token); break;
            case TokenType::RightParen:
                while (operatorIsOnTop()) moveTopToOutput();
                if (stack.empty()) throw std::invalid_argument("A parenthesis closes that was not opened.");
                stack.pop_back();
                break;
            default: output.push_back(token);
        }
    }
    while (!stack.empty()) moveTopToOutput();
    return output;
}

// Take `level 10 >= newSession ! &&` with level 12 and newSession false: 12 >= 10 leaves true, !
// turns false into true, and && leaves true.
bool ExpressionParser::EvaluateRPN(const ExpressionContext& context, const std::vector<Token>& rpn) {
    std::vector<ExpressionValue> stack;
    for (const Token& token : rpn) {
        switch (token.Type) {
            case TokenType::Number: stack.emplace_back(ParseNumber(token.Value).value_or(0)); break;
            case TokenType::String: stack.emplace_back(token.Value); break;
            case TokenType::Boolean: stack.emplace_back(token.Value == "true"); break;
            case TokenType::Identifier: {
                const auto found = context.find(token.Value);
                // One unknown name makes the whole condition false, even where the other side of
                // an || is true.
                if (found == context.end()) return false;
                stack.push_back(found->second);
                break;
            }
            case TokenType::Operator: {
                const std::size_t operands = token.Value == "!" ? 1 : 2;
                if (stack.size() < operands) return false;
                // The left operand lies deeper in the stack; for "!" both arguments are the same
                // top value. They are references into the stack, so the resize must come after.
                const bool result = ApplyOperator(token.Value, stack[stack.size() - operands], stack.back());
                stack.resize(stack.size() - operands);
                stack.emplace_back(result);
                break;
            }
            case TokenType::LeftParen:
            case TokenType::RightParen: break;
        }
    }
    // An empty expression leaves no value and `1 2` leaves two; both give false.
    return stack.size() == 1 && AsBool(stack.front());
}

bool ExpressionParser::ApplyOperator(std::string_view op, const ExpressionValue& left, const ExpressionValue& right) {
    if (op == "!") return !AsBool(left);
    if (op == "||") return AsBool(left) || AsBool(right);
    if (op == "&&") return AsBool(left) && AsBool(right);
    if (op == "==") return EqualsWithTypeConversion(left, right);
    if (op == "!=") return !EqualsWithTypeConversion(left, right);
    if (op == "<") return Compare(left, right) < 0;
    if (op == "<=") return Compare(left, right) <= 0;
    if (op == ">") return Compare(left, right) > 0;
    if (op == ">=") return Compare(left, right) >= 0;
    return false;
}

bool ExpressionParser::EqualsWithTypeConversion(const ExpressionValue& left, const ExpressionValue& right) {
    // An int 3 equals a double 3.0. Otherwise the variants must hold the same type, so the text
    // "5" does not equal the number 5.
    return IsNumeric(left) && IsNumeric(right) ? AsNumber(left) == AsNumber(right) : left == right;
}

int ExpressionParser::Compare(const ExpressionValue& left, const ExpressionValue& right) {
    const bool hasLeft = !std::holds_alternative<std::monostate>(left);
    const bool hasRight = !std::holds_alternative<std::monostate>(right);
    if (!hasLeft || !hasRight) return Order(hasLeft, hasRight);
    // Mixed types compare as text, character by character, so the text "10" is below the number 9.
    if (IsNumeric(left) && IsNumeric(right)) return Order(*AsNumber(left), *AsNumber(right));
    // Two bools order as their texts do.
    return Order(AsText(left), AsText(right));
}

bool ExpressionParser::IsNumeric(const ExpressionValue& value) {
    return AsNumber(value).has_value();
}

}  // namespace sudsway::sdk
