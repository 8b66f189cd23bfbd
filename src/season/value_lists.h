#pragma once

#include <string>
#include <vector>

namespace zardi {

// The texts that the byte fields of a match index; the window shows them as combo-box items in
// this order, so an item index is the stored value.
const std::vector<std::string>& TournamentNames();       // 28
const std::vector<std::string>& FormationNames();        // 15
const std::vector<std::string>& OpponentSuccessNames();  // 48: "Д1-1м" .. "Д3-16м"
const std::vector<std::string>& LevelNames();            // "0" .. "10"
const std::vector<std::string>& ResultNames();           // "В", "Н", "П"
const std::vector<std::string>& PressingNames();         // "Ж", "П", "Н", "Б", "Ч"
const std::vector<std::string>& StatusNames();  // "Повышение", "Неизменился", "Понижение"
const std::vector<std::string>& WeatherNames();        // "Ясно"
const std::vector<std::string>& DivisionNames();       // main window texts
const std::vector<std::string>& ShortDivisionNames();  // "1й", "2й", "3й"

}  // namespace zardi
