#include "app/environment_locale.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "text/ascii.h"

namespace zardi {
namespace {

struct CodeName {
  const char* code;
  const char* canonical;
};
struct LocaleValue {
  const char* key;
  char value;
};

#include "app/locale_table.inc"

template <std::size_t N>
std::string Canonical(const CodeName (&table)[N], std::string_view code) {
  const std::string key = ascii::Lower(code);
  const auto* found =
      std::lower_bound(std::begin(table), std::end(table), key,
                       [](const CodeName& entry, const std::string& k) { return entry.code < k; });
  return found != std::end(table) && found->code == key ? found->canonical : std::string();
}

const char* Value(const std::string& key) {
  const auto* found = std::lower_bound(
      std::begin(kLocaleValues), std::end(kLocaleValues), key,
      [](const LocaleValue& entry, const std::string& k) { return entry.key < k; });
  return found != std::end(kLocaleValues) && found->key == key ? &found->value : nullptr;
}

// A locale name's language, script and territory by their canonical codes, as Qt reads them;
// no language for the C locale.
struct LocaleId {
  std::string language;
  std::string script;
  std::string territory;
};

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Tags separated by '_' or '-', up to a codeset ('.') or a modifier ('@'), which each end a tag
// too: a language of two or three letters, maybe a script of four, maybe a territory (Qt 6's
// reading of a name).
LocaleId ParseLocaleName(std::string_view name) {
  enum class State { Language, Script, Territory, Done } state = State::Language;
  std::string_view language, script, territory;
  while (!name.empty() && state != State::Done) {
    const std::size_t end = name.find_first_of("_-.@");
    const std::string_view tag = name.substr(0, end);
    if (tag.empty() || !std::all_of(tag.begin(), tag.end(), IsLetterOrDigit)) break;
    name.remove_prefix(tag.size());
    const bool separated = !name.empty();
    if (separated) name.remove_prefix(1);
    switch (state) {
      case State::Language:
        if (tag.size() != 2 && tag.size() != 3) return {};
        language = tag;
        state = separated ? State::Script : State::Done;
        break;
      case State::Script:
        // Only a script code as Qt spells it ("Latn", not "latn") is one; any other tag is taken
        // for the territory, and the name ends there.
        if (tag.size() == 4 && Canonical(kScriptCodes, tag) == tag) {
          script = tag;
          state = separated ? State::Territory : State::Done;
          break;
        }
        territory = tag;
        state = State::Done;
        break;
      case State::Territory:
        territory = tag;
        state = State::Done;
        break;
      case State::Done:
        break;
    }
  }
  if (state == State::Language) return {};
  LocaleId id;
  id.language = Canonical(kLanguageCodes, language);
  if (id.language.empty()) return {};
  if (!script.empty()) id.script = Canonical(kScriptCodes, script);
  if (!territory.empty()) id.territory = Canonical(kTerritoryCodes, territory);
  return id;
}

// The table's keys from the longest name to the language alone, as the table was made.
char ValueOf(const LocaleId& id) {
  if (id.language.empty()) return 'C';
  const std::string& l = id.language;
  if (!id.script.empty() && !id.territory.empty()) {
    if (const char* v = Value(l + "_" + id.script + "_" + id.territory)) return *v;
  }
  if (!id.script.empty()) {
    if (const char* v = Value(l + "_" + id.script)) return *v;
  }
  if (!id.territory.empty()) {
    if (const char* v = Value(l + "_" + id.territory)) return *v;
  }
  const char* v = Value(l);
  return v != nullptr ? *v : 'C';
}

// Whether LANGUAGE's first entry is to be taken instead of the locale named so far: when it
// names another language, or a script or territory the name does not have.
bool Contradicts(const std::string& maybe, const std::string& known) {
  if (maybe.empty()) return false;
  const LocaleId k = ParseLocaleName(known);
  const LocaleId m = ParseLocaleName(maybe);
  return !(m.language == k.language && (m.territory.empty() || m.territory == k.territory) &&
           (m.script.empty() || m.script == k.script));
}

}  // namespace

char LocaleNameDecimal(const std::string& name) { return ValueOf(ParseLocaleName(name)); }

char EnvironmentDecimalSeparator(const std::function<const char*(const char*)>& variable) {
  const auto get = [&variable](const char* name) {
    const char* value = variable(name);
    return std::string(value != nullptr ? value : "");
  };
  const std::string all = get("LC_ALL");

  std::string messages = !all.empty() ? all : get("LC_MESSAGES");
  if (messages.empty()) messages = get("LANG");
  if (!messages.empty() && messages != "C" && messages != "POSIX") {
    std::string language = get("LANGUAGE");
    language = language.substr(0, language.find(':'));
    if (Contradicts(language, messages)) messages = language;
    if (LocaleNameDecimal(messages) == 'C') return ',';
  } else {
    return ',';
  }

  std::string numeric = !all.empty() ? all : get("LC_NUMERIC");
  if (numeric.empty()) numeric = get("LANG");
  const char separator = LocaleNameDecimal(numeric.empty() ? "C" : numeric);
  return separator == 'C' ? '.' : separator;
}

}  // namespace zardi
