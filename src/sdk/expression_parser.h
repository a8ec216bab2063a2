#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fwd.h"

namespace sudsway::sdk {

/// The first alternative is a missing value.
using ExpressionValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using ExpressionContext = std::map<std::string, ExpressionValue, std::less<>>;

enum class TokenType { Number, String, Boolean, Identifier, Operator, LeftParen, RightParen };

struct Token {
    TokenType Type;
    std::string Value;
};

/// Evaluates the publisher's conditions, such as `level >= 10 && !newSession`.
class ExpressionParser {
public:
    /// False for a malformed condition, and for one that names a value the context lacks.
    static bool EvaluateExpression(const ExpressionContext& context, std::string_view expression);

    // Its steps, which throw std::invalid_argument for an operator without precedence or a value that is no bool.
    static std::vector<Token> Tokenize(std::string_view expression);
    static std::vector<Token> ShuntingYard(const std::vector<Token>& tokens);
    static bool EvaluateRPN(const ExpressionContext& context, const std::vector<Token>& rpn);
    /// "!" looks only at `left`. An unknown operator gives false.
    static bool ApplyOperator(std::string_view op, const ExpressionValue& left, const ExpressionValue& right);
    static bool EqualsWithTypeConversion(const ExpressionValue& left, const ExpressionValue& right);
    static int Compare(const ExpressionValue& left, const ExpressionValue& right);
    static bool IsNumeric(const ExpressionValue& value);
};

}  // namespace sudsway::sdk
