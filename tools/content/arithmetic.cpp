/*
 * Works out a sum by recursive descent: Sum calls Product, Product calls Factor, and Factor calls
 * Sum again for brackets. All three eat from the front of rest_, while whole_ stays complete for
 * the error message.
 */
#include "content/arithmetic.h"

#include <charconv>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace content {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : whole_(text), rest_(text) {}

  double All() {
    const double value = Sum();
    // Refuses leftover text, as in "2 3", and a result that is not finite, as from "1/0".
    Expect(rest_.empty() && std::isfinite(value));
    return value;
  }

 private:
  double Sum() {
    double value = Product();
    while (Next('+') || Next('-')) value += Pop() == '+' ? Product() : -Product();
    return value;
  }

  double Product() {
    double value = Factor();
    while (Next('*') || Next('/')) value = Pop() == '*' ? value * Factor() : value / Factor();
    return value;
  }

  double Factor() {
    // Pop returns the sign it removes, which is never zero, so the condition both tests and
    // consumes.
    if (Next('-') && Pop()) return -Factor();
    double value = 0;
    if (Next('(') && Pop()) {
      value = Sum();
      Expect(Next(')') && Pop());
      return value;
    }
    const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    Expect(result.ec == std::errc());
    rest_.remove_prefix(result.ptr - rest_.data());
    return value;
  }

  bool Next(char c) {
    // Trimming here lets blanks stand around signs and numbers, since from_chars skips none.
    rest_ = engine::Trim(rest_);
    return rest_.starts_with(c);
  }

  char Pop() {
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  void Expect(bool good) const {
    if (!good) engine::Fail("cannot work out \"{}\"", whole_);
  }

  std::string_view whole_;
  std::string_view rest_;
};

}  // namespace

double Evaluate(std::string_view sum) { return Parser(sum).All(); }

}  // namespace content
