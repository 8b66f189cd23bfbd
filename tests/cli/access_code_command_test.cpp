#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>

#include "access/access_code.h"
#include "cli/access_code_command.h"

namespace zardi {
namespace {

struct Outcome {
  int code = -1;
  std::string stored;  // the hash handed to the settings file, empty when none was
  std::string out;
  std::string err;
};

Outcome SetCode(std::istream& in) {
  Outcome o;
  SettingsStore settings;
  settings.storeCodeHash = [&o](const std::string& hash, std::ostream&) {
    o.stored = hash;
    return true;
  };
  std::ostringstream out, err;
  o.code = RunSetAccessCodeCommand(settings, in, false, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

Outcome SetCode(const std::string& input) {
  std::istringstream in(input);
  return SetCode(in);
}

std::string Repeat(const std::string& character, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += character;
  return s;
}

// One line is the code: the line end (either kind) is not part of it, nor what follows.
TEST(SetAccessCode, StoresTheHashOfTheFirstLineOnly) {
  for (const char* input : {"Зарди-2026\n", "Зарди-2026\r\n", "Зарди-2026", "Зарди-2026\nmore\n"}) {
    const Outcome o = SetCode(input);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_TRUE(AccessCodeMatches("Зарди-2026", o.stored)) << '"' << input << '"';
    EXPECT_EQ(o.out.find("Зарди"), std::string::npos) << "the code is never shown";
  }
}

// Nineteen characters are the most the dialog's edit holds, however many bytes each takes.
TEST(SetAccessCode, TakesUpToNineteenCharactersOfAnyWidth) {
  for (const std::string& code : {std::string("x"), Repeat("Ё", 19), Repeat("€", 19),
                                  Repeat("😀", 19), std::string("Код ;=\"\\ 7")}) {
    const Outcome o = SetCode(code + "\r\n");
    EXPECT_EQ(o.code, 0) << code << ": " << o.err;
    EXPECT_TRUE(AccessCodeMatches(code, o.stored)) << code;
  }
}

// Whatever the password dialog cannot produce would lock expert mode for good: refused, with
// one line that says why, and nothing stored.
TEST(SetAccessCode, RefusesWhatTheDialogCannotProduce) {
  const struct {
    std::string input;
    const char* says;
  } cases[] = {
      {"\n", "the access code is empty"},
      {"", "the access code is empty"},
      {"\r\n", "the access code is empty"},
      {"\xC7\xE0\xF0\xE4\xE8\n", "not UTF-8"},  // "Зарди" in Windows-1251
      {"ab\xFF\xFE\n", "not UTF-8"},
      {"code\xD0\n", "not UTF-8"},      // a sequence cut short
      {"\xC0\xAF\n", "not UTF-8"},      // an overlong "/"
      {"\xED\xA0\x80\n", "not UTF-8"},  // a surrogate
      {std::string("ab\0cd\n", 6), "control character"},
      {"ab\x1B[0m\n", "control character"},  // ESC
      {"ding\a\n", "control character"},     // BEL
      {"tab\there\n", "control character"},
      {"del\x7F\n", "control character"},
      {"c1\xC2\x85\n", "control character"},  // U+0085, a control character in UTF-8 form
      {"code\r\r\n", "control character"},    // only one CR belongs to the line end
      {Repeat("1", 20) + "\n", "has 20 characters; the password dialog admits at most 19"},
      {Repeat("Ё", 20) + "\n", "has 20 characters"},
      {Repeat("😀", 20) + "\n", "has 20 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.input));
    const Outcome o = SetCode(c.input);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.stored, "");
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
  }
}

// An input that never ends its line (/dev/zero, a runaway pipe), and counts what is taken of it.
class EndlessInput : public std::streambuf {
 public:
  explicit EndlessInput(char fill) { std::fill(std::begin(chunk_), std::end(chunk_), fill); }
  std::size_t taken = 0;

 protected:
  int_type underflow() override {
    taken += sizeof chunk_;
    setg(chunk_, chunk_, chunk_ + sizeof chunk_);
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  char chunk_[64];
};

TEST(SetAccessCode, AnOversizedInputIsRefusedWithoutReadingItToTheEnd) {
  for (const char fill : {'\0', 'a'}) {
    SCOPED_TRACE(static_cast<int>(fill));
    EndlessInput endless(fill);
    std::istream in(&endless);
    const Outcome o = SetCode(in);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.stored, "");
    EXPECT_NE(o.err.find("longer than " + std::to_string(kMaxCodeLineBytes) + " bytes"),
              std::string::npos)
        << o.err;
    EXPECT_LE(endless.taken, kMaxCodeLineBytes + 64);
  }
  // A line that ends, but only after the limit, is refused the same way.
  const Outcome o = SetCode(std::string(kMaxCodeLineBytes + 1, 'a') + "\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("longer than"), std::string::npos) << o.err;
}

TEST(SetAccessCode, AFailedWriteIsAFailure) {
  SettingsStore settings;
  settings.storeCodeHash = [](const std::string&, std::ostream& err) {
    err << "zardi-ticket: cannot write the settings file x\n";
    return false;
  };
  std::istringstream in("code\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSetAccessCodeCommand(settings, in, false, out, err), 1);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace zardi
