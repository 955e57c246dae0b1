/*
 * Rewrites an int64 or uint64 call on a long decimal literal so that reading it as a double loses
 * no digit. Leading zeros are dropped first, since the comparison with the limits counts digits. A
 * magnitude at or past the limit is replaced inside the call; a smaller one is split into a sum of
 * two calls, negated as a whole if the literal had a minus.
 */
#include "parser/int64_literal.h"

#include <algorithm>

namespace q_parser_ns {
namespace {

// A double holds any number of this many digits.
constexpr std::size_t low_digits = 14;

struct Range {
  std::string_view limit;      // the least magnitude that saturates
  std::string_view saturated;  // what such a literal becomes
};

// A negative literal is tested by its magnitude. For int64 its limit is 2^63, so
// 9223372036854775807 is still split: the positive sum just fits before it is negated. For uint64
// the limit 0 turns a long negative literal into 0.
constexpr Range range_of(bool is_unsigned, bool is_negative) {
  constexpr std::string_view two_to_the_63 = "9223372036854775808";
  if (is_unsigned) return is_negative ? Range{"0", "0"} : Range{"18446744073709551615", "18446744073709551616"};
  return {is_negative ? two_to_the_63 : "9223372036854775807", two_to_the_63};
}

// Neither has leading zeros.
bool is_below(const auto& digits, std::string_view limit) {
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return std::lexicographical_compare(digits.begin(), digits.end(), limit.begin(), limit.end());
}

template <class T>
TreeOf<T> split(const TreeBuilder<T>& trees, const TreeOf<T>& call, std::basic_string_view<T> digits,
                std::size_t position) {
  const auto call_with = [&](const Text<T>& number) {
    return trees.make_node(Subsref, call[0], call[1],
                           trees.make_node(ExprList, trees.make_number_leaf(number, position)), call[3]);
  };
  // 17 digits give 3 and 14. The high part is at most 184467 followed by 14 zeros, which a double
  // still holds exactly.
  const std::size_t high_digits = digits.size() - low_digits;
  const Text<T> high = Text<T>(digits.substr(0, high_digits)) + std::string(low_digits, '0');
  return trees.make_node(Add, call_with(high), leaf_of<T>({Q_ADD, 0}, position), call_with(digits.substr(high_digits)));
}

template <class T>
TreeOf<T> negated(const TreeBuilder<T>& trees, const TreeOf<T>& sum, std::size_t position) {
  // Without the parentheses the minus would apply to the first call alone.
  const TreeOf<T> operand =
      trees.make_node(ParenExpr, leaf_of<T>({Q_LRB, 0}, position), sum, leaf_of<T>({Q_RRB, 0}, position));
  return trees.make_node(UnaryMinus, leaf_of<T>(Q_SUB, position), operand);
}

}  // namespace

template <class T>
TreeOf<T> lower_int64_literal(QPARSER_T<T>& parser, const TreeOf<T>& call) {
  if (call[2].size() != 1) return call;
  const bool is_unsigned = is_call_of(call, "uint64");
  if (!(is_unsigned || is_call_of(call, "int64")) || !parser.lowers()) return call;

  TreeOf<T>& argument = call[2][0];
  const bool is_negative = argument.is(UnaryMinus);
  TreeOf<T>& number = is_negative ? argument[1] : argument;
  if (!number.is(Q_NUMBER)) return call;
  std::basic_string_view<T> digits = text_of(number);
  // For a literal of zeros find_first_not_of gives npos; the minimum turns that into removing
  // everything, and the next test returns the call.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() <= low_digits || !is_all_digits(digits)) return call;

  if (const Range range = range_of(is_unsigned, is_negative); !is_below(digits, range.limit)) {
    number = parser.trees.make_number_leaf(range.saturated);
    return call;
  }
  const TreeOf<T> sum = split(parser.trees, call, digits, number.token.position);
  return is_negative ? negated(parser.trees, sum, number.token.position) : sum;
}

template TreeOf<char> lower_int64_literal(QPARSER_T<char>&, const TreeOf<char>&);
template TreeOf<char16_t> lower_int64_literal(QPARSER_T<char16_t>&, const TreeOf<char16_t>&);

}  // namespace q_parser_ns
