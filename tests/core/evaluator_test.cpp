/*
 * Checks the calculator for Basic-style conditional expressions: operator levels, number formats,
 * functions, conversions and errors. Tests pass tables of expressions to one helper, which
 * compares the value and the exact messages of each. Names are looked up in a small symbol table,
 * and a failure gives zero with a message instead of an exception.
 */
#include "core/evaluator.h"

#include <gmock/gmock.h>

#include "support/fakes.h"

namespace quilmar {
namespace {

class Evaluator : public testing::Test {
 protected:
  // The defaults let a row name just the expression and value when no message is expected.
  struct Case {
    std::string Expression;
    double Value = 0;
    std::vector<std::string> Messages;
  };

  Evaluator() {
    // The last argument is the text of the symbol, which error messages quote in place of its
    // name.
    symbols_.AddItem("Win32", -1, "True");
    symbols_.AddItem("Ratio", 2.5, "2.5");
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& row : cases) {
      SCOPED_TRACE(row.Expression.substr(0, 40));
      // The fake prompts pile up messages, so without this a row would also be charged with those
      // of the rows before.
      user_.Messages.clear();
      EXPECT_DOUBLE_EQ(eval_.Calculate(row.Expression), row.Value);
      EXPECT_EQ(user_.Messages, row.Messages);
    }
  }

  CSymbolTable symbols_;
  FakePrompts user_;
  // Takes the table and the prompts when built, so it must be declared after both.
  CEval eval_{symbols_, user_};
};

TEST_F(Evaluator, OperatorsBindByLevelAndFromTheLeft) {
  Check({{"1 + 2 * 3", 7},
         {"(1 + 2) * 3", 9},
         {"10 - 3 - 2", 5},
         {"2 ^ 3 ^ 2", 64},
         {"-2 ^ 2", -4},
         {"12 \\ 2 * 3", 2},
         {"9 mod 8 \\ 2", 1},
         {"1 + 5 eqv 5", 0},
         {"Not 1 = 2", -1},
         {"Not 0 And 4", 4},
         {"1 Or 2 And 4", 1},
         {"1 Xor 1 Or 1", 0},
         {"0 Imp 1 Xor 1", -1}});
}

TEST_F(Evaluator, ComputesAsBasicDoes) {
  // True is -1, so five true comparisons sum to -5. Integer division rounds its operands to even
  // and cuts towards zero, a comma within a number is skipped, and 1.2.3 reads as 1.2.
  Check({{"7 / 2", 3.5},
         {"-7 \\ 2", -3},
         {"2.5 \\ 1", 2},
         {"-7 MOD 3", -1},
         {"(1 < 2) + (2 <= 2) + (3 > 2) + (2 >= 2) + (1 <> 2)", -5},
         {"(2 < 2) + (3 <= 2) + (2 > 2) + (1 >= 2) + (2 <> 2)", 0},
         {"1,000\t+\r\n1.2.3", 1001.2},
         {"Abs(-3) + SGN(-9) + sgn(0) + Sqr(16)", 6},
         {"Int(-1.5) * 10 + Fix(-1.5)", -21},
         {"Log(Exp(2)) + Cos(0) + Sin(0) + Tan(Atn(1))", 4}});
}

TEST_F(Evaluator, HexadecimalAndOctalNumbersAreSignedBitPatterns) {
  // Up to four hexadecimal digits form a signed 16-bit number, so &HFFFF is -1 unless a trailing &
  // makes it long. Longer ones are signed 32-bit, and a ninth digit overflows. An octal number
  // stops before the 8, which is then left over.
  Check({{"&H10 = 16", -1},
         {"&h1f% + &o17", 46},
         {"&HFFFF", -1},
         {"&HFFFF&", 65535},
         {"&H10000", 65536},
         {"&H80000000", -2147483648.0},
         {"&H100000000", 0, {"Overflow"}},
         {"&O18", 0, {"syntax error, token = '8'"}},
         {"&H", 0}});
}

TEST_F(Evaluator, NamesAreSymbolsOrZero) {
  Check({{"WIN32 And Not Win16", -1}, {"_Other1 = 0", -1}, {"Win32 ^ 2 + ratio", 3.5}});
}

TEST_F(Evaluator, AMalformedExpressionIsZeroWithAtMostOneMessage) {
  // In 1e3 the number ends at 1 and e3 is an unknown name with the text 0, which the message
  // quotes. Two open brackets still give a single message.
  Check({{"", 0},
         {"1 /", 0},
         {"+1", 0},
         {"1e3", 0, {"syntax error, token = '0'"}},
         {"1 Ratio", 0, {"syntax error, token = '2.5'"}},
         {"1 >> 2", 0, {"syntax error, token = '>>'"}},
         {"1 \xE9", 0, {"syntax error, token = 'é'"}},
         {"((1", 0, {"expected ), got ''"}},
         {"Abs COS", 0, {"expected (, got 'Cos'"}}});
}

TEST_F(Evaluator, FailedArithmeticCountsAsZeroAndTheRestGoesOn) {
  const std::string invalid = "Invalid procedure call or argument";
  // The failed part becomes zero, so 2 * 0 + 3 is 3. The divisor 0.4 rounds to 0. The quotient of
  // -2147483648 and -1 does not fit 32 bits, while the remainder is plainly 0, though C++ leaves
  // that operation undefined for int.
  Check({{"2 * (1 / 0) + 3", 3, {"Division by zero"}},
         {"1 mod 0.4", 0, {"Division by zero"}},
         {"1 \\ 0 + 3", 0, {"Division by zero", "syntax error, token = '+'"}},
         {"Log(0)", 0, {invalid}},
         {"Sqr(-1)", 0, {invalid}},
         {"(-8) ^ .5", 0, {invalid}},
         {"Not 3000000000", 0, {"Overflow"}},
         {"-2147483648 \\ -1", 0, {"Overflow"}},
         {"-2147483648 mod -1", 0},
         {"10 ^ 400", 0, {"Overflow"}},
         {std::string(400, '9'), 0, {"Overflow"}}});
}

TEST_F(Evaluator, ConversionsRoundAsBasicDoes) {
  // Halves go to the even neighbour: the bytes are 0, 0, 2, 2 and 255, in sum 259. CCur rounds the
  // same way at the fourth decimal, so 2.00005 becomes 2. CSng keeps 24 significant bits, hence
  // 16777216, and 0.1 no longer equals itself.
  Check({{"CBool(2) + cbool(0) + CBOOL(-0.5)", -2},
         {"CByte(-0.5) + CByte(0.5) + CByte(1.5) + CByte(2.5) + CByte(255.4)", 259},
         {"CInt(-2.5) * 10 + cInt(3.5)", -16},
         {"CInt(32766.5) + CInt(-32768.5)", -2},
         {"CLng(2147483646.5)", 2147483646},
         {"CLng(-2147483648.5)", -2147483648.0},
         {"CSng(16777217)", 16777216},
         {"(CSng(0.1) = 0.1) + (CSng(0.5) = 0.5) * 10", -10},
         {"CDbl(0.1) = 0.1", -1},
         {"CCur(1.23456) + CCur(2.00005)", 3.2346},
         {"CCur(0.00015) + CCur(0.00025) + CCur(0.000051)", 0.0005},
         {"CCur(-0.00005)", 0},
         {"CCur(922337203685477.5) - CCur(-922337203685477.5)", 1844674407370955},
         {"CInt(CSng(2.5) + CByte(1.5))", 4},
         {"CLng(CCur(0.00015) * 10000)", 2},
         {"Not CBool(CInt(0.5))", -1}});
}

TEST_F(Evaluator, AConversionOutOfItsRangeOverflows) {
  // The leading "1 +" shows that a failed conversion counts as zero and the sum goes on. The range
  // applies after rounding: 255.5 becomes 256 and fails, whereas -32768.5 above became -32768 and
  // passed.
  Check({{"1 + CByte(255.5)", 1, {"Overflow"}},
         {"1 + CByte(-0.51)", 1, {"Overflow"}},
         {"1 + CInt(32767.5)", 1, {"Overflow"}},
         {"1 + CInt(-32769)", 1, {"Overflow"}},
         {"1 + CLng(2147483647.5)", 1, {"Overflow"}},
         {"1 + CLng(-2147483649)", 1, {"Overflow"}},
         {"1 + CSng(10 ^ 39)", 1, {"Overflow"}},
         {"1 + CSng(-10 ^ 39)", 1, {"Overflow"}},
         {"1 + CCur(922337203685477.625)", 1, {"Overflow"}},
         {"1 + CCur(-922337203685477.625)", 1, {"Overflow"}},
         {"1 + CLng(CInt(40000)) * 2", 1, {"Overflow"}},
         {"CInt 2", 0, {"expected (, got '2'"}}});
}

TEST_F(Evaluator, AConversionInsideAConditionIsNoSyntaxError) {
  symbols_.AddItem("FAST_PATH", -1, "-1");
  symbols_.AddItem("MODE", 5, "5");
  // 5 And 4 is 4, so CBool gives -1 and Not makes it 0. 5 And 2 is 0, which turns into -1.
  Check({{"FAST_PATH And Not CBool(MODE And 4)", 0}, {"FAST_PATH And Not CBool(MODE And 2)", -1}});
}

TEST_F(Evaluator, DeepNestingIsAnErrorButLengthIsNot) {
  std::string sum = "0";
  for (int term = 0; term < 10'000; ++term) sum += "+1";
  // A parser that recursed without limit would exhaust the stack on a million brackets or signs. A
  // hundred levels must still work, and 10,000 terms side by side must not count as depth.
  Check({{std::string(1'000'000, '('), 0, {"Expression too complex"}},
         {std::string(1'000'000, '-') + "1", 0, {"Expression too complex"}},
         {std::string(100, '(') + "1" + std::string(100, ')'), 1},
         {sum, 10'000}});
}

TEST_F(Evaluator, RandomNumbersRepeatOnRequest) {
  const double seeded = eval_.Calculate("Rnd(-3)");
  const double next = eval_.Calculate("Rnd(1)");
  EXPECT_NE(next, seeded);
  EXPECT_THAT(next, testing::AllOf(testing::Ge(0), testing::Lt(1)));
  // Zero repeats the latest number, and the same negative argument starts the same sequence again.
  Check({{"Rnd(0)", next}, {"Rnd(-3)", seeded}, {"Rnd(1)", next}});
}

}  // namespace
}  // namespace quilmar
