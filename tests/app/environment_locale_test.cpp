// The window-free command line reads the decimal separator from the environment without Qt; it
// must find what Qt finds, for every locale Qt knows and however the environment names it.
#include "app/environment_locale.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/locale_settings.h"

namespace zardi {
namespace {

// What LocaleNameDecimal is to give for a locale: 'C' for the C locale, else its separator as
// the window program uses it.
char QtValue(const QLocale& locale) {
  // DecimalSeparatorOf answers with a comma for the C locale, just as it does for Russian. The
  // separate 'C' keeps the two apart, so a name wrongly taken for the C locale cannot pass as a
  // comma locale.
  return locale.language() == QLocale::C ? 'C' : DecimalSeparatorOf(locale);
}

// QLocale falls back to the C locale for a name it cannot use, so such names are expected to give
// 'C'.
char QtValue(const std::string& name) { return QtValue(QLocale(QString::fromStdString(name))); }

TEST(LocaleNameDecimal, IsQtsForEveryLocaleItKnowsByEveryNameOfIt) {
  const QList<QLocale> all =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  // An empty or very short list would let the loop pass without testing much, so the test stops
  // here.
  ASSERT_GT(all.size(), 300);
  int dots = 0;
  for (const QLocale& locale : all) {
    const std::string name = locale.name().toStdString();  // ll_TT
    const std::string language = QLocale::languageToCode(locale.language()).toStdString();
    const std::string script = QLocale::scriptToCode(locale.script()).toStdString();
    const std::string territory = QLocale::territoryToCode(locale.territory()).toStdString();
    // The same locale is written in several ways: with encoding, with modifier, with script, with
    // a three-letter language code. Some forms drop the territory and may therefore mean another
    // locale, so the expected value below is computed from the name n and not from locale.
    const std::vector<std::string> names = {
        name,
        name + ".UTF-8",
        name + "@euro",
        locale.bcp47Name().toStdString(),
        language + "_" + script + "_" + territory + ".UTF-8",
        language + "-" + script,
        language,
        QLocale::languageToCode(locale.language(), QLocale::ISO639Part2T).toStdString() + "_" +
            territory,
    };
    for (const std::string& n : names) {
      EXPECT_EQ(LocaleNameDecimal(n), QtValue(n)) << n;
    }
    // The comparison adds 0 or 1, and only for the ll_TT name, so a locale counts once however
    // many names were tried.
    dots += LocaleNameDecimal(name) == '.';
  }
  // Both kinds are there in numbers, so the table is not one answer for all.
  EXPECT_GT(dots, 100);
}

TEST(LocaleNameDecimal, IsQtsForNamesOutOfTheOrdinary) {
  // Odd case, missing parts, doubled separators, unknown codes and the empty name. The last one
  // ends in a lone byte 0xD1, which is not complete UTF-8. No answers are written down, since Qt
  // supplies them.
  const char* const names[] = {
      "C",         "POSIX",      "C.UTF-8",    "c",          "posix",       "",
      "EN_us",     "En-Us",      "en.UTF-8",   "en@euro",    "de_DE@euro",  "sr_RS@latin",
      "english",   "e",          "_US",        ".UTF-8",     "C_US",        "en_XX",
      "en_RU",     "ru_US",      "no_NO",      "iw_IL",      "tl",          "in_ID",
      "en_150",    "es_419",     "en_840",     "uz_Arab",    "uz_AF",       "pa_PK",
      "sr_Latn",   "en_Xxxx_DE", "en_Dsrt_DE", "en_cyrl_DE", "sr_latn_RS",  "uz_ARAB",
      "zz",        "ar_EG",      "fa_IR",      "de_CH",      "en_US_POSIX", "ru_RU.KOI8-R",
      "de__DE",    "de-",        "en_us.utf8", "ber_MA",     "zh_Hant_HK",  "zh_TW",
      "en_GB-oed", "de_DE!",     "ru_RU\xd1",
  };
  for (const char* name : names) {
    EXPECT_EQ(LocaleNameDecimal(name), QtValue(name)) << '"' << name << '"';
  }
}

// The program built beside this test that prints Qt's answer for its own environment.
char QtSystemSeparator(const std::map<std::string, std::string>& environment) {
  // With -i the probe starts from an empty environment, so the variables of the test's own process
  // cannot leak in. The values stand in single quotes for the shell, so a case must not contain a
  // single quote.
  std::string command = "env -i";
  for (const auto& [name, value] : environment) command += " '" + name + "=" + value + "'";
  command += " " ZARDI_SEPARATOR_PROBE;
  FILE* probe = popen(command.c_str(), "r");
  if (probe == nullptr) return '?';
  char line[8] = {};
  const bool read = std::fgets(line, sizeof line, probe) != nullptr;
  // The read result is kept first and pclose called in either case, because it both ends the
  // stream and gives the exit status.
  const int status = pclose(probe);
  // Only the first character is the answer. A failed start, no output or a non-zero exit all come
  // out as '?', which is not a possible separator.
  return read && status == 0 ? line[0] : '?';
}

TEST(EnvironmentDecimalSeparator, IsWhatQtTakesFromTheSameEnvironment) {
  using Environment = std::map<std::string, std::string>;
  // The rows set variables against each other to show which one wins, for instance LC_ALL with a
  // point locale over LANG with a comma locale. They also cover no variables, an empty LC_ALL and
  // LANGUAGE lists. The expected value comes from the probe.
  const Environment cases[] = {
      {},
      {{"LANG", "C.UTF-8"}},
      {{"LANG", "ru_RU.UTF-8"}},
      {{"LANG", "en_US.UTF-8"}},
      {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}},
      {{"LC_ALL", "ru_RU.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}},
      {{"LC_NUMERIC", "en_US.UTF-8"}},
      {{"LC_NUMERIC", "en_US.UTF-8"}, {"LANG", "C"}},
      {{"LC_NUMERIC", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
      {{"LC_NUMERIC", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}},
      {{"LC_NUMERIC", "C"}, {"LANG", "en_US.UTF-8"}},
      {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "C"}},
      {{"LC_MESSAGES", "C"}, {"LANG", "en_US.UTF-8"}},
      {{"LC_MESSAGES", "POSIX"}, {"LC_NUMERIC", "en_GB"}},
      {{"LC_ALL", ""}, {"LC_NUMERIC", "en_US"}, {"LANG", "ru"}},
      {{"LANG", "en_US"}, {"LANGUAGE", "de_DE"}},
      {{"LANG", "en_US"}, {"LANGUAGE", "xx"}},
      {{"LANG", "de"}, {"LANGUAGE", "dex"}},
      {{"LANG", "de"}, {"LANGUAGE", ":de_AT"}},
      {{"LANG", "C.UTF-8"}, {"LANGUAGE", "en_US:ru"}},
      {{"LANG", "C"}, {"LANGUAGE", "en_US"}},
      {{"LANG", "xx_YY"}, {"LC_NUMERIC", "en_US"}},
      {{"LANG", "ar_EG.UTF-8"}},
      {{"LANG", "de_CH.UTF-8"}},
  };
  for (const Environment& environment : cases) {
    std::string shown;
    for (const auto& [name, value] : environment) shown += name + "=" + value + " ";
    SCOPED_TRACE(shown);
    const char qt = QtSystemSeparator(environment);
    // A '?' means the probe failed, so comparing with it would blame the wrong side.
    ASSERT_NE(qt, '?');
    // Answers as getenv does: null for a variable that is not set, an empty string for one set to
    // nothing. The row with an empty LC_ALL needs that difference. The pointers stay valid because
    // the map is not changed during the call.
    EXPECT_EQ(EnvironmentDecimalSeparator([&environment](const char* name) -> const char* {
                const auto found = environment.find(name);
                return found == environment.end() ? nullptr : found->second.c_str();
              }),
              qt);
  }
}

}  // namespace
}  // namespace zardi
