#include "settings/setting_keys.h"

#include <climits>
#include <cstddef>

#include "text/ascii.h"
#include "text/convert.h"
#include "text/utf8.h"

namespace zardi {
namespace {

// A plain count: digits only, no sign, at most `maxDigits` of them.
bool ParseDigits(const std::string& text, std::size_t maxDigits, long long& n) {
  if (text.empty() || text.size() > maxDigits) return false;
  n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return true;
}

// A timeout is a count of seconds: at least one second, and it must fit an int.
bool ParseSeconds(const std::string& text, int& seconds) {
  long long n = 0;
  if (!ParseDigits(text, 10, n) || n < 1 || n > INT_MAX) return false;
  seconds = static_cast<int>(n);
  return true;
}

bool IsHostByte(unsigned char c) {
  // Letters beyond ASCII (an internationalised name, as UTF-8) are the resolver's business.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c >= 0x80;
}

bool IsPort(const std::string& text) {
  long long n = 0;
  return ParseDigits(text, 5, n) && n <= 65535;
}

// Scheme and host only, a port after the host allowed: the site's page paths are joined to it,
// so a path, a query, a fragment or a user would end up inside every page's address.
bool IsSiteAddress(const std::string& value) {
  std::string rest;
  for (const char* scheme : {"http://", "https://"}) {
    if (value.rfind(scheme, 0) == 0) rest = value.substr(std::string(scheme).size());
  }
  if (rest.empty()) return false;
  std::string host = rest;
  std::string port;
  if (rest.front() == '[') {
    const size_t close = rest.find(']');
    if (close == std::string::npos || close == 1) return false;
    for (size_t i = 1; i < close; ++i) {
      const char c = rest[i];
      if (!ascii::IsHexDigit(c) && c != ':' && c != '.') return false;
    }
    const std::string after = rest.substr(close + 1);
    if (after.empty()) return true;
    return after.front() == ':' && IsPort(after.substr(1));
  }
  const size_t colon = rest.find(':');
  if (colon != std::string::npos) {
    host = rest.substr(0, colon);
    port = rest.substr(colon + 1);
    if (!IsPort(port)) return false;
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (unsigned char c : host) {
    if (!IsHostByte(c)) return false;
  }
  return host.find("..") == std::string::npos;
}

std::string AddressProblem(const std::string& value) {
  if (IsSiteAddress(value)) return {};
  return "it must be http:// or https:// followed by a host and nothing else, as in " +
         std::string(ProgramSettings::kDefaultSiteAddress);
}

std::string TimeoutProblem(const std::string& value) {
  int seconds = 0;
  return ParseSeconds(value, seconds) ? std::string()
                                      : "it must be a positive whole number of seconds";
}

std::string DeveloperCodeProblem(const std::string& value) {
  const size_t n = utf8::Length(value);
  return n == 4 ? std::string()
                : "it must be exactly 4 characters, not " + IntToStr(static_cast<long long>(n));
}

std::string NoProblem(const std::string&) { return {}; }

}  // namespace

const std::vector<SettingKey>& SettingKeys() {
  static const std::vector<SettingKey> keys{
      {"site/address", AddressProblem,
       [](ProgramSettings& s, const std::string& v) { s.siteAddress = v; },
       [](const ProgramSettings& s) { return s.siteAddress; }},
      {"site/timeout", TimeoutProblem,
       [](ProgramSettings& s, const std::string& v) { ParseSeconds(v, s.siteTimeoutSeconds); },
       [](const ProgramSettings& s) { return IntToStr(s.siteTimeoutSeconds); }},
      {"developer/code", DeveloperCodeProblem,
       [](ProgramSettings& s, const std::string& v) { s.developerCode = v; },
       [](const ProgramSettings& s) { return s.developerCode; }},
      // The access code itself is never stored, only its salted hash, which has no default.
      {kCodeHashKey, NoProblem,
       [](ProgramSettings& s, const std::string& v) { s.expertCodeHash = v; },
       [](const ProgramSettings& s) {
         return std::string(s.expertCodeHash.empty() ? "not set" : "set");
       }},
  };
  return keys;
}

const SettingKey* FindSettingKey(const std::string& name) {
  for (const SettingKey& key : SettingKeys()) {
    if (name == key.name) return &key;
  }
  return nullptr;
}

std::vector<std::pair<std::string, std::string>> ShownSettings(const ProgramSettings& settings) {
  std::vector<std::pair<std::string, std::string>> shown;
  for (const SettingKey& key : SettingKeys()) shown.emplace_back(key.name, key.shown(settings));
  return shown;
}

}  // namespace zardi
