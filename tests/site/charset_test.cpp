// Pages in another character set than the site's Windows-1251.
#include <gtest/gtest.h>

#include <string>

#include "site/charset.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

// The name comes back in lower case and without quotes, whichever place it was found in; an empty
// string means that none was declared.
TEST(PageCharset, TheHeaderNamesItBeforeThePage) {
  const std::string metaUtf8 = "<html><head><meta charset=\"utf-8\"></head>";
  EXPECT_EQ(PageCharset("text/html; charset=windows-1251", metaUtf8), "windows-1251");
  EXPECT_EQ(PageCharset("text/html; Charset=\"UTF-8\"", ""), "utf-8");
  EXPECT_EQ(PageCharset("text/html", metaUtf8), "utf-8");
  EXPECT_EQ(PageCharset("",
                        "<HEAD><META http-equiv=\"Content-Type\" "
                        "content=\"text/html; charset=KOI8-R\"></HEAD>"),
            "koi8-r");
  EXPECT_EQ(PageCharset("", "<meta name=x charset='cp1251'/>"), "cp1251");
  // A <meta> in the body is not a declaration of the page.
  EXPECT_EQ(PageCharset("", "<head></head><body><meta charset=utf-8>"), "");
  EXPECT_EQ(PageCharset("", "<p>charset=utf-8</p>"), "");
  // A UTF-8 byte order mark outranks even the header.
  EXPECT_EQ(PageCharset("text/html; charset=windows-1251", "\xEF\xBB\xBF<p>"), "utf-8");
}

TEST(PageInCp1251, ConvertsWhatItKnowsAndRefusesTheRest) {
  const std::string cp1251 = Utf8ToCp1251("СЕЗОН. ЧЕМПИОНАТ: Ёж");
  EXPECT_EQ(PageInCp1251(cp1251, ""), cp1251);
  EXPECT_EQ(PageInCp1251(cp1251, "windows-1251"), cp1251);
  EXPECT_EQ(PageInCp1251("СЕЗОН. ЧЕМПИОНАТ: Ёж", "utf-8"), cp1251);
  EXPECT_EQ(PageInCp1251("\xEF\xBB\xBF"
                         "Д",
                         "utf-8"),
            Utf8ToCp1251("Д"));
  // The euro sign is 0x88 in Windows-1251. The Chinese character has no place there and becomes a
  // single '?', not one for each of its bytes.
  EXPECT_EQ(PageInCp1251("a€中", "utf8"), "a\x88?");
  EXPECT_EQ(PageInCp1251("\xA9\xE9", "iso-8859-1"), "\xA9?");
  EXPECT_FALSE(PageInCp1251(cp1251, "koi8-r"));
  // The name alone decides: even an empty page is refused in a set that cannot be converted.
  EXPECT_FALSE(PageInCp1251("", "utf-16"));
}

}  // namespace
}  // namespace zardi
