/*
 * Splits text into tokens by stepping a state table one byte at a time, favouring plainness over
 * speed. At each start the token kinds are tried in a fixed order, and the first that accepts
 * wins; if none does, one byte is skipped. A separate step then cuts the result to the sizes a
 * TokenList can hold, so that it can be compared with the fast scanner's output.
 */
#include "reference_scanner.h"

#include <cstring>

#include "scan/token_list.h"

namespace kestrum::testing {

namespace {

bool IsWs(unsigned c) { return c == ' ' || c == 0x09 || c == 0x0A || c == 0x0D; }
bool IsL(unsigned c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsD(unsigned c) { return c >= '0' && c <= '9'; }
bool IsOp(unsigned c) {
  return c == '=' || c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')' ||
         c == ';';
}
// The bytes that may follow a token. Those from 0xC0 up and most control characters are missing,
// so a token that runs into one of them fails: "12\xE9" gives nothing.
bool IsUOrEnd(unsigned c) {
  return (c >= 0x20 && c <= 0xBF) || c == 0x09 || c == 0x0A || c == 0x0D || c == 0x0C || c == 0;
}

enum class Outcome { Go, Fail, Accept, AcceptGiveBack };

struct Step {
  Outcome outcome;
  // Read only when the outcome is Go.
  int next = 0;
};

constexpr Step Go(int n) { return {Outcome::Go, n}; }
constexpr Step Fail{Outcome::Fail};
constexpr Step Accept{Outcome::Accept};
constexpr Step GiveBack{Outcome::AcceptGiveBack};

// The transition table row by row; c is 0 at end of text. No Go row matches
// end of text, since 0 is in none of the classes.
Step Transition(int state, unsigned c) {
  switch (state) {
    case 0:
      return IsWs(c) ? Go(1) : Fail;
    case 1:
      if (IsWs(c)) return Go(1);
      return IsUOrEnd(c) ? GiveBack : Fail;
    case 3:
      return IsL(c) ? Go(4) : Fail;
    case 4:
      if (IsL(c) || IsD(c) || c == '_') return Go(4);
      return IsUOrEnd(c) ? GiveBack : Fail;
    case 6:
      return IsOp(c) ? Accept : Fail;
    case 8:
      if (IsD(c)) return Go(9);
      return c == '.' ? Go(10) : Fail;
    case 9:
      if (IsD(c)) return Go(9);
      if (c == '.') return Go(11);
      // A number without an exponent fails here on purpose: "15" is left for the later start
      // states 16 and 21.
      return c == 'E' || c == 'e' ? Go(12) : Fail;
    case 10:
      return IsD(c) ? Go(11) : Fail;
    case 11:
      if (IsD(c)) return Go(11);
      return c == 'E' || c == 'e' ? Go(12) : Fail;
    case 12:
      if (IsD(c)) return Go(13);
      return c == '+' || c == '-' ? Go(14) : Fail;
    case 13:
      if (IsD(c)) return Go(13);
      return IsUOrEnd(c) ? GiveBack : Fail;
    case 14:
      return IsD(c) ? Go(13) : Fail;
    case 16:
      if (c == '.') return Go(17);
      return IsD(c) ? Go(18) : Fail;
    case 17:
      return IsD(c) ? Go(19) : Fail;
    case 18:
      // The point needs no digit after it, so "5." is a whole number token.
      if (c == '.') return Go(19);
      return IsD(c) ? Go(18) : Fail;
    case 19:
      if (IsD(c)) return Go(19);
      return IsUOrEnd(c) ? GiveBack : Fail;
    case 21:
      return IsD(c) ? Go(22) : Fail;
    case 22:
      if (IsD(c)) return Go(22);
      return IsUOrEnd(c) ? GiveBack : Fail;
    default:
      return Fail;
  }
}

class Automaton {
 public:
  explicit Automaton(const char* text) : text_(text), length_(std::strlen(text)) {}

  std::vector<Token> Scan() {
    // The order is the priority. Exponent forms come before point forms and those before plain
    // digits; otherwise "1.5e3" would end early as "1.5". The entries run parallel to kind_names.
    static constexpr int start_states[] = {0, 3, 6, 8, 16, 21};
    // The null entry stands for operators, whose kind is their own text.
    static constexpr const char* kind_names[] = {"Delim", "id", nullptr, "num", "num", "num"};
    std::vector<Token> tokens;
    while (pos_ < length_) {
      int kind = 0;
      while (kind < 6 && !TryKind(start_states[kind])) ++kind;
      if (kind < 6) {
        const std::string text(text_ + start_, pos_ - start_);
        tokens.push_back({kind_names[kind] != nullptr ? kind_names[kind] : text, text});
      } else {
        ++pos_;
      }
      start_ = pos_;
    }
    return tokens;
  }

 private:
  bool TryKind(int start_state) {
    int state = start_state;
    // The bound includes length_ so that the terminating NUL is read as a follower and can end the
    // last token.
    while (pos_ <= length_) {
      const auto c = static_cast<unsigned char>(text_[pos_]);
      ++pos_;
      const Step step = Transition(state, c);
      switch (step.outcome) {
        case Outcome::Go:
          state = step.next;
          break;
        case Outcome::Fail:
          // Back to the start, so that the next kind sees the same bytes.
          pos_ = start_;
          return false;
        case Outcome::Accept:
          return true;
        case Outcome::AcceptGiveBack:
          // The follower is not part of the token and may begin the next one.
          --pos_;
          return true;
      }
    }
    pos_ = start_;
    return false;
  }

  const char* text_;
  std::size_t length_;
  std::size_t pos_ = 0;
  std::size_t start_ = 0;
};

}  // namespace

std::vector<Token> ReferenceScan(const char* text) { return Automaton(text).Scan(); }

std::vector<Token> WithListLimits(std::vector<Token> tokens) {
  if (tokens.size() > kMaxTokens) tokens.resize(kMaxTokens);
  for (Token& token : tokens) {
    if (token.text.size() < kTextSlotSize) continue;
    // Looked up before the cut, because the cut may remove the line break that lets the next
    // number begin a line.
    const bool had_line_break = token.text.find('\n') != std::string::npos;
    token.text.resize(kTextSlotSize - 1);
    if (token.kind == "Delim" && had_line_break && token.text.find('\n') == std::string::npos) {
      token.text.back() = '\n';
    }
  }
  return tokens;
}

}  // namespace kestrum::testing
