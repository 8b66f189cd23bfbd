#pragma once

#include "settings/program_settings.h"

namespace zardi {
struct Season;
class Application;

inline constexpr const char* kApplicationTitle = "zardi-ticket";

// The program entry up to its message loop: titles the application, creates TForm1 (whose
// FormCreate runs during its creation), then TForm2, TForm3, TForm4 and TForm5 in that order,
// and shows only the main window (which activates it). The forms are named "Form1".."Form5"
// and owned by the application.
void CreateProgramForms(Application& app, const ProgramSettings& settings);

// The one season of the run, owned by the main window (Form1) of an application set up by
// CreateProgramForms.
Season& ProgramSeason(Application& app);

}  // namespace zardi
