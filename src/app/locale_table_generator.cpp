// Writes the table of Qt's locale data that the window-free command line reads the user's
// decimal separator from, so that it prints numbers as the window program does without loading
// Qt: every language, script and territory code Qt takes in a locale name, and the separator of
// each combination of them. Run at build time against the Qt the window program is built with.
//   locale_table_generator OUTPUT
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/locale_settings.h"
#include "text/ascii.h"

namespace {

// What a locale gives the command line: the separator the window program takes from it, or 'C'
// for the C locale, whose language counts as none.
char Value(const QLocale& locale) {
  return locale.language() == QLocale::C ? 'C' : zardi::DecimalSeparatorOf(locale);
}

std::string Text(const QString& s) { return s.toStdString(); }

// Every string of `length` characters from `alphabet`.
std::vector<std::string> AllCodes(const std::string& alphabet, int length) {
  std::vector<std::string> codes{""};
  for (int i = 0; i < length; ++i) {
    std::vector<std::string> longer;
    for (const std::string& code : codes) {
      for (char c : alphabet) longer.push_back(code + c);
    }
    codes = std::move(longer);
  }
  return codes;
}

void Write(FILE* out, const char* name, const std::map<std::string, std::string>& codes) {
  std::fprintf(out, "constexpr CodeName %s[] = {\n", name);
  for (const auto& [code, canonical] : codes) {
    std::fprintf(out, "    {\"%s\", \"%s\"},\n", code.c_str(), canonical.c_str());
  }
  std::fprintf(out, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: locale_table_generator OUTPUT\n");
    return 2;
  }
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";

  // Codes as a locale name may spell them (any case), to the canonical code of what they name.
  std::map<std::string, std::string> languageCodes, scriptCodes, territoryCodes;
  std::map<std::string, QLocale::Language> languages;  // canonical code -> language
  for (int length : {2, 3}) {
    for (const std::string& code : AllCodes(letters, length)) {
      const QLocale::Language language = QLocale::codeToLanguage(QString::fromStdString(code));
      if (language == QLocale::AnyLanguage || language == QLocale::C) continue;
      const std::string canonical = Text(QLocale::languageToCode(language));
      languageCodes[code] = canonical;
      languages[canonical] = language;
    }
  }
  std::map<std::string, QLocale::Script> scripts;
  for (int s = QLocale::AnyScript + 1; s <= QLocale::LastScript; ++s) {
    const auto script = static_cast<QLocale::Script>(s);
    const std::string canonical = Text(QLocale::scriptToCode(script));
    if (canonical.size() != 4) continue;
    scriptCodes[zardi::ascii::Lower(canonical)] = canonical;
    scripts[canonical] = script;
  }
  std::map<std::string, QLocale::Territory> territories;
  std::vector<std::string> territoryCandidates = AllCodes(letters, 2);
  for (const std::string& code : AllCodes("0123456789", 3)) territoryCandidates.push_back(code);
  for (const std::string& code : AllCodes(letters, 3)) territoryCandidates.push_back(code);
  for (const std::string& code : territoryCandidates) {
    const QLocale::Territory territory = QLocale::codeToTerritory(QString::fromStdString(code));
    if (territory == QLocale::AnyTerritory) continue;
    const std::string canonical = Text(QLocale::territoryToCode(territory));
    territoryCodes[zardi::ascii::Lower(code)] = canonical;
    territories[canonical] = territory;
  }

  // The separators: a language's own, then each territory, script, and script with territory
  // whose separator differs from what the shorter names before it give (the reader looks them
  // up in the same order: language_Script_TERRITORY, language_Script, language_TERRITORY,
  // language).
  std::map<std::string, char> values;
  for (const auto& [code, language] : languages) {
    const char own = Value(QLocale(language));
    values[code] = own;
    std::map<std::string, char> byTerritory;
    for (const auto& [territoryCode, territory] : territories) {
      const char v = Value(QLocale(language, territory));
      byTerritory[territoryCode] = v;
      if (v != own) values[code + "_" + territoryCode] = v;
    }
    std::set<QLocale::Script> ownScripts;
    for (const QLocale& l :
         QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory)) {
      if (l.script() != QLocale::AnyScript) ownScripts.insert(l.script());
    }
    for (const QLocale::Script script : ownScripts) {
      const std::string scriptCode = Text(QLocale::scriptToCode(script));
      const char withScript = Value(QLocale(language, script, QLocale::AnyTerritory));
      const bool scriptKept = withScript != own;
      if (scriptKept) values[code + "_" + scriptCode] = withScript;
      for (const auto& [territoryCode, territory] : territories) {
        const char v = Value(QLocale(language, script, territory));
        const char shorter = scriptKept ? withScript : byTerritory[territoryCode];
        if (v != shorter) values[code + "_" + scriptCode + "_" + territoryCode] = v;
      }
    }
  }

  FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Made by locale_table_generator from the locale data of Qt %s.\n\n",
               qVersion());
  Write(out, "kLanguageCodes", languageCodes);
  Write(out, "kScriptCodes", scriptCodes);
  Write(out, "kTerritoryCodes", territoryCodes);
  std::fprintf(out, "constexpr LocaleValue kLocaleValues[] = {\n");
  for (const auto& [key, v] : values) std::fprintf(out, "    {\"%s\", '%c'},\n", key.c_str(), v);
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
