/*
 * Converts the staging record to JSON and back, mostly through tables that pair a JSON key with a
 * pointer to a record member. Writing walks the tables in record order; reading walks the keys of
 * the input and looks each one up, so their order there does not matter. The games, the name and
 * the fill count are handled apart from the tables. Reading fills a fresh record and assigns it to
 * the caller's as the last step.
 */
#include "site/staging_json.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "text/cp1251.h"

namespace zardi {

namespace {

using Json = nlohmann::ordered_json;

struct IntField {
  const char* name;
  int32_t TScrapeStaging::*field;
};
// Separate from IntField because a pointer to member carries the member's type.
struct RealField {
  const char* name;
  double TScrapeStaging::*field;
};

// In the record's order; the name sits between the places and the figures.
constexpr IntField kIntsBeforeName[] = {
    {"OpponentDivision", &TScrapeStaging::OpponentDivision},
    {"OpponentDivisionPlace", &TScrapeStaging::OpponentDivisionPlace},
    {"StadiumSeats", &TScrapeStaging::StadiumSeats},
    {"Marketing", &TScrapeStaging::Marketing},
    {"FanClub", &TScrapeStaging::FanClub},
    {"GuestFanClub", &TScrapeStaging::GuestFanClub},
    {"OwnPlace", &TScrapeStaging::OwnPlace},
    {"OpponentPlace", &TScrapeStaging::OpponentPlace},
};
constexpr RealField kReals[] = {
    {"OwnSS14", &TScrapeStaging::OwnSS14},       {"OpponentSS14", &TScrapeStaging::OpponentSS14},
    {"OwnSZ17", &TScrapeStaging::OwnSZ17},       {"OpponentSZ17", &TScrapeStaging::OpponentSZ17},
    {"LeagueSS14", &TScrapeStaging::LeagueSS14},
};
// Split from kIntsBeforeName for the writer's order alone; the reader searches both in the same
// way.
constexpr IntField kIntsAfterFigures[] = {
    {"LastHomeResult", &TScrapeStaging::LastHomeResult},
    {"LastHomePressing", &TScrapeStaging::LastHomePressing},
    {"LastHomeFormation", &TScrapeStaging::LastHomeFormation},
};

struct GameField {
  const char* name;
  int32_t TScrapedGame::*field;
};
// Used for reading. StagingToJson spells these three names itself, so a new game field has to be
// added in both places.
constexpr GameField kGameFields[] = {
    {"Venue", &TScrapedGame::Venue},
    {"GoalsFor", &TScrapedGame::GoalsFor},
    {"GoalsAgainst", &TScrapedGame::GoalsAgainst},
};

// A number written with a point or an exponent, such as 5.0, counts as real and is refused even
// when its value is whole.
bool ReadInt32(const Json& value, const std::string& where, int32_t& out, std::string& reason) {
  if (!value.is_number_integer()) {
    reason = where + " must be a whole number";
    return false;
  }
  // The parser stores a literal without a minus as unsigned, and each kind is compared in its own
  // type. 3000000000 is above 2147483647 and refused; 18446744073709551615 read as int64_t would
  // turn into -1 and pass.
  const bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                        : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) {
    reason = where + " does not fit 32 bits";
    return false;
  }
  out = static_cast<int32_t>(value.get<int64_t>());
  return true;
}

bool ReadGames(const Json& value, TScrapeStaging& s, std::string& reason) {
  if (!value.is_array() || value.size() != 5) {
    reason = "LastFive must be a list of five games";
    return false;
  }
  for (std::size_t k = 0; k < 5; ++k) {
    const Json& game = value[k];
    const std::string where = "LastFive[" + std::to_string(k) + "]";
    if (!game.is_object()) {
      reason = where + " must be an object";
      return false;
    }
    // Starts from zeros, so a field the game leaves out reads as 0.
    TScrapedGame read;
    for (const auto& [key, field] : game.items()) {
      const GameField* known = nullptr;
      for (const GameField& f : kGameFields) {
        if (key == f.name) known = &f;
      }
      if (known == nullptr) {
        reason = where + " has an unknown field '" + key + "'";
        return false;
      }
      if (!ReadInt32(field, where + "." + key, read.*(known->field), reason)) return false;
    }
    s.LastFive[k] = read;
  }
  return true;
}

bool ReadName(const Json& value, TScrapeStaging& s, std::string& reason) {
  if (!value.is_string()) {
    reason = "OpponentName must be a text";
    return false;
  }
  const std::string& utf8 = value.get_ref<const std::string&>();
  if (!FitsCp1251(utf8)) {
    reason = "OpponentName has a character that Windows-1251 cannot hold";
    return false;
  }
  const std::string bytes = Utf8ToCp1251(utf8);
  // Measured after the conversion, since a Cyrillic letter takes two bytes in UTF-8 and one here.
  // 49 bytes leave room for the terminator, 50 do not. A zero inside would end the name early for
  // StagingToJson.
  if (bytes.size() >= kStagingNameSize || bytes.find('\0') != std::string::npos) {
    reason = "OpponentName must be at most " + std::to_string(kStagingNameSize - 1) +
             " characters without a zero character";
    return false;
  }
  // Clearing the whole array supplies the terminator, which the copy does not bring.
  std::memset(s.OpponentName, 0, sizeof s.OpponentName);
  std::memcpy(s.OpponentName, bytes.data(), bytes.size());
  return true;
}

// N is deduced from the table, so one search serves tables of different lengths; null sends
// StagingFromJson on to its next table.
template <class Field, std::size_t N>
const Field* FindField(const Field (&fields)[N], const std::string& key) {
  for (const Field& f : fields) {
    if (key == f.name) return &f;
  }
  return nullptr;
}

}  // namespace

std::string StagingToJson(const TScrapeStaging& s, int fillCount) {
  // ordered_json keeps keys in the order they are first assigned, so the order of these statements
  // is the order of the printed record.
  Json j;
  Json games = Json::array();
  for (const TScrapedGame& g : s.LastFive) {
    games.push_back(
        {{"Venue", g.Venue}, {"GoalsFor", g.GoalsFor}, {"GoalsAgainst", g.GoalsAgainst}});
  }
  j["LastFive"] = games;
  for (const IntField& f : kIntsBeforeName) j[f.name] = s.*(f.field);
  // Without a zero in the array the search ends at its 50th byte instead of running past it.
  const auto length = static_cast<std::size_t>(
      std::find(s.OpponentName, s.OpponentName + kStagingNameSize, '\0') - s.OpponentName);
  j["OpponentName"] = Cp1251ToUtf8(std::string_view(s.OpponentName, length));
  for (const RealField& f : kReals) j[f.name] = s.*(f.field);
  for (const IntField& f : kIntsAfterFigures) j[f.name] = s.*(f.field);
  j["FillCount"] = fillCount;
  return j.dump(2) + "\n";
}

bool StagingFromJson(std::string_view text, TScrapeStaging& staging, std::string& reason) {
  // With exceptions turned off by the last argument, malformed text comes back as a discarded
  // value.
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    reason = "not JSON";
    return false;
  }
  if (!j.is_object()) {
    reason = "not a JSON object";
    return false;
  }
  TScrapeStaging read;
  for (const auto& [key, value] : j.items()) {
    if (key == "LastFive") {
      if (!ReadGames(value, read, reason)) return false;
    } else if (key == "OpponentName") {
      if (!ReadName(value, read, reason)) return false;
    } else if (key == "FillCount") {
      // Checked like the other integers before it is dropped, so a fill count of the wrong kind
      // still refuses the record.
      int32_t ignored = 0;
      if (!ReadInt32(value, key, ignored, reason)) return false;
    } else if (const IntField* f = FindField(kIntsBeforeName, key)) {
      if (!ReadInt32(value, key, read.*(f->field), reason)) return false;
    } else if (const IntField* g = FindField(kIntsAfterFigures, key)) {
      if (!ReadInt32(value, key, read.*(g->field), reason)) return false;
    } else if (const RealField* r = FindField(kReals, key)) {
      // Whole numbers are accepted here too: 62 reads as 62.0.
      if (!value.is_number()) {
        reason = key + " must be a number";
        return false;
      }
      read.*(r->field) = value.get<double>();
    } else {
      reason = "unknown field '" + key + "'";
      return false;
    }
  }
  staging = read;
  return true;
}

}  // namespace zardi
