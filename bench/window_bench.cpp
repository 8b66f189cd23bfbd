#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "files/file_io.h"
#include "full_season.h"
#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace {

// Answers every box with its first button; a benchmark meets none.
class QuietPorts : public zardi::Ports {
 public:
  zardi::ModalResult MessageBox(const zardi::MessageRequest& r) override {
    return r.buttons.front();
  }
  std::optional<std::string> FileDialog(const zardi::FileDialogRequest&) override {
    return std::nullopt;
  }
  zardi::ModalResult RunModal(zardi::Form&) override { return zardi::ModalResult::Cancel; }
  void ProcessOneMessage() override {}
};

// Showing a match of a full season in the window, headless: every control filled, the field
// handlers run, the forecast, the charts and the readouts.
void BM_ShowMatchHeadless(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("zardi-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "season.kom";
  zardi::WriteFileWhole(file, zardi::SeasonFileBytes(zardi::bench::FullSeason()));
  zardi::WriteFileWhole(folder / "tools.dat", file.u8string());
  {
    QuietPorts ports;
    zardi::Application app;
    app.SetPorts(&ports);
    zardi::ProgramSettings settings;
    settings.startDir = folder;
    zardi::CreateProgramForms(app, settings);
    auto& form1 = static_cast<zardi::TForm1&>(*app.MainForm());
    int next = 0;
    for (auto _ : state) {
      // Alternating matches, so that every field really changes.
      form1.UpDown6->SetPosition(47 + next);
      next = 1 - next;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ShowMatchHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
