// The collect command where a scenario cannot reach: a program without a site, what the window
// shows while pages load, the window closed during a load, a handler failing on the way, a
// match other than the first, a slow site over HTTP.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo_site.h"
#include "season/season.h"
#include "season/season_file.h"
#include "site/fake_site.h"
#include "site/http/http_page_source.h"
#include "site/page_kind.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/opponent_dialog.h"
#include "ui/program.h"

namespace zardi {
namespace {

const std::string kPages = std::string(ZARDI_TEST_DATA) + "/site/";
const std::string kSite = "http://site.test";

// The dialog ports, with a look at the window each time the program lets a message through.
class WatchingPorts : public testing::FakePorts {
 public:
  std::function<void()> onMessage;
  void ProcessOneMessage() override {
    FakePorts::ProcessOneMessage();
    if (onMessage) onMessage();
  }
};

class CollectTest : public ::testing::Test {
 protected:
  CollectTest() {
    using zardi::SitePageKind;
    const struct {
      SitePageKind kind;
      int32_t club, season;
      const char* file;
    } pages[] = {{SitePageKind::LeagueRatings, 520, 23, "ratings.htm"},
                 {SitePageKind::ClubTournament, 520, 23, "tourn-520.htm"},
                 {SitePageKind::ClubBase, 520, 23, "base-520.htm"},
                 {SitePageKind::ClubGames, 520, 23, "games-520-23.htm"},
                 {SitePageKind::ClubGames, 520, 22, "games-520-22.htm"},
                 {SitePageKind::ClubTournament, 733, 23, "tourn-733.htm"},
                 {SitePageKind::ClubBase, 733, 23, "base-733.htm"}};
    for (const auto& p : pages) {
      site->Add(*PageUrl(kSite, p.kind, p.club, p.season),
                zardi::testing::ReadBytes(kPages + p.file));
    }
    settings.siteAddress = kSite;
    settings.pageSource = site;
    // The user types the id and presses OK.
    ports.modal = [this](Form& form) {
      auto& dialog = dynamic_cast<TForm4&>(form);
      dialogFocus = dialog.ActiveControl();
      app->UserType(*dialog.Edit1, typedId);
      app->UserPressEnter(dialog);
      return dialog.ModalResult();
    };
  }

  void Start(const Season* remembered = nullptr) {
    if (remembered != nullptr) {
      const std::string file = dir.File("season.kom");
      zardi::testing::WriteBytes(file, SeasonFileBytes(*remembered));
      zardi::testing::WriteBytes(dir.File("tools.dat"), file);
    }
    settings.startDir = dir.path();
    app = std::make_unique<Application>();
    app->SetPorts(&ports);
    CreateProgramForms(*app, settings);
    form1 = static_cast<TForm1*>(app->MainForm());
    ports.messages.clear();
  }

  bool Collect() { return app->UserClick(*form1->Button7); }

  zardi::testing::TempDir dir;
  WatchingPorts ports;
  std::shared_ptr<testing::FakeSite> site = std::make_shared<testing::FakeSite>();
  ProgramSettings settings;
  std::string typedId = "733";
  Control* dialogFocus = nullptr;
  std::unique_ptr<Application> app;
  TForm1* form1 = nullptr;
};

// A season of three complete matches of club 520 in season 23.
Season ThreeMatches() {
  Season s;
  s.Header.MatchCount = 3;
  s.Header.TeamId = 520;
  s.Header.Season = 23;
  for (int i = 0; i < 3; ++i) {
    TMatchRecord& m = s.Matches[static_cast<size_t>(i)];
    m.OwnSS14 = 90 + i;
    m.OpponentSS14 = 95;
    m.LeagueSS14 = 93;
    m.Price = 20;
    m.Stadium = 30;
    m.Attendance = 20000 + i;
    m.Tournament = 3;
    m.Status = 1;
    m.FairPlayCount = 12;
    StoreText(m.OpponentName, "Соперник " + std::to_string(i + 1));
  }
  return s;
}

TEST_F(CollectTest, WithoutASiteTheCommandSaysSoAndAsksNothing) {
  for (int variant = 0; variant < 2; ++variant) {
    settings = ProgramSettings();
    if (variant == 0) settings.siteAddress = "";
    if (variant == 1) settings.siteAddress = kSite;  // and no page source
    ports.modal = nullptr;                           // a dialog would be a PortError
    Start();
    ASSERT_TRUE(Collect());
    ASSERT_EQ(ports.messages.size(), 1u) << variant;
    EXPECT_EQ(ports.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ports.messages[0].text,
              "Адрес сайта игры не задан, страницы загружать неоткуда.\n"
              "Задайте его настройкой site/address: zardi-ticket config site/address http://...");
    EXPECT_TRUE(form1->Button7->Visible());
    EXPECT_FALSE(form1->ProgressBar1->Visible());
  }
  EXPECT_TRUE(site->asked.empty());
}

TEST_F(CollectTest, WhilePagesLoadTheButtonMakesWayForTheProgress) {
  Start();
  std::vector<std::string> seen;
  ports.onMessage = [&] {
    seen.push_back(std::string(form1->Button7->Visible() ? "button " : "") +
                   (form1->ProgressBar1->Visible() ? "bar " : "") +
                   std::to_string(form1->ProgressBar1->Position()));
  };
  ASSERT_TRUE(Collect());
  // Each page is parsed as it comes, so the bar moves by 10 a page; the games page has fewer than
  // five games, so it and the pages after it wait at 30 for the season before.
  EXPECT_EQ(seen, (std::vector<std::string>{"bar 0", "bar 10", "bar 20", "bar 30", "bar 30",
                                            "bar 30", "bar 30"}));
  EXPECT_EQ(dialogFocus, app->FindForm("Form4")->FindControl("Edit1"));
  EXPECT_EQ(form1->OpponentId, 733);
  EXPECT_TRUE(form1->Button7->Visible());
  EXPECT_FALSE(form1->ProgressBar1->Visible());
  EXPECT_EQ(form1->ActiveControl(), form1->Edit18);
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Information);
}

// While the pages load nothing can change which match is shown or the season: the selector and
// the buttons that load, add, save, start a new season or switch the mode are refused, and given
// back afterwards.
TEST_F(CollectTest, WhilePagesLoadTheMatchAndTheSeasonStayPut) {
  const Season three = ThreeMatches();
  Start(&three);
  ASSERT_EQ(form1->UpDown6->Position(), 3);
  std::vector<std::string> refused;
  ports.onMessage = [&] {
    if (!app->UserDown(*form1->UpDown6)) refused.push_back("UpDown6");
    for (Button* b : {form1->Button3, form1->Button4, form1->Button5, form1->Button8,
                      form1->Button9, form1->Button1}) {
      if (!app->UserClick(*b)) refused.push_back(b->Name());
    }
  };
  ASSERT_TRUE(Collect());
  ports.onMessage = nullptr;
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(refused.size() % 7, 0u);
  EXPECT_EQ(std::vector<std::string>(refused.begin(), refused.begin() + 7),
            (std::vector<std::string>{"UpDown6", "Button3", "Button4", "Button5", "Button8",
                                      "Button9", "Button1"}));
  EXPECT_EQ(TextOf(form1->season.Matches[2].OpponentName), "Торпедо");
  EXPECT_EQ(form1->Edit10->Text(), "3");
  for (Control* c : std::initializer_list<Control*>{form1->UpDown6, form1->Button3, form1->Button4,
                                                    form1->Button5, form1->Button8, form1->Button9,
                                                    form1->Button1}) {
    EXPECT_TRUE(c->Enabled()) << c->Name();
  }
}

// A page value the record cannot hold stops the collection with a message naming it and its
// page; the match stays as it was (300 thousand seats would be stored as 44).
TEST_F(CollectTest, AValueTheRecordCannotHoldStopsAndChangesNothing) {
  const std::string url = *PageUrl(kSite, SitePageKind::ClubTournament, 520, 23);
  std::string page = zardi::testing::ReadBytes(kPages + "tourn-520.htm");
  const std::size_t at = page.find("(45000 ");
  ASSERT_NE(at, std::string::npos);
  page.replace(at + 1, 5, "300000");
  site->Add(url, page);
  const Season three = ThreeMatches();
  Start(&three);
  const Season before = form1->season;
  ASSERT_TRUE(Collect());
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Error);
  EXPECT_EQ(ports.messages[0].text,
            "Сбор данных прерван: на странице «турнир клуба 520» стадион на 300000 мест, а матч "
            "хранит стадион от 1 до 255 тыс. мест.\nДанные матча не изменены.");
  EXPECT_EQ(std::memcmp(form1->season.Matches.data(), before.Matches.data(),
                        sizeof(TMatchRecord) * kMatchSlots),
            0);
  EXPECT_EQ(form1->Edit16->Text(), "30");
}

TEST_F(CollectTest, TheMatchSelectedWhenPressedIsFilledAndNoOther) {
  const Season three = ThreeMatches();
  Start(&three);
  ASSERT_EQ(form1->UpDown6->Position(), 3);
  const Season before = form1->season;
  ASSERT_TRUE(Collect());
  const TMatchRecord& m = form1->season.Matches[2];
  EXPECT_EQ(TextOf(m.OpponentName), "Торпедо");
  EXPECT_EQ(m.Stadium, 45);
  EXPECT_EQ(m.OpponentSuccess, 20);
  EXPECT_EQ(m.RecentGames[3].GoalsAgainst, 3);
  // What the site does not supply stays.
  EXPECT_EQ(m.Price, 20);
  EXPECT_EQ(m.Tournament, 3);
  EXPECT_EQ(m.Status, 1);
  EXPECT_EQ(m.FairPlayCount, 12);
  EXPECT_EQ(m.Attendance, 20002);
  for (int i : {0, 1, 3}) {
    EXPECT_EQ(std::memcmp(&form1->season.Matches[static_cast<size_t>(i)],
                          &before.Matches[static_cast<size_t>(i)], sizeof(TMatchRecord)),
              0)
        << i;
  }
  EXPECT_EQ(form1->Edit4->Text(), "Торпедо");
  EXPECT_EQ(form1->Edit10->Text(), "3");
}

TEST_F(CollectTest, ClosingTheWindowDuringALoadGivesTheCollectionUp) {
  Start();
  const TMatchRecord before = form1->season.Matches[0];
  int turns = 0;
  ports.onMessage = [&] {
    if (++turns == 2) app->UserClose(*form1);
  };
  ASSERT_TRUE(Collect());
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(site->asked.size(), 2u);
  EXPECT_TRUE(ports.messages.empty());
  EXPECT_EQ(std::memcmp(&form1->season.Matches[0], &before, sizeof before), 0);
}

TEST_F(CollectTest, AHandlerThatFailsOnTheWayBringsTheButtonBack) {
  Start();
  // The attendance edit's text is read by every forecast update the filled controls cause.
  form1->Edit42->SetText("много");
  ports.messages.clear();
  ASSERT_TRUE(Collect());
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].text, "Значение «много» не является целым числом.");
  EXPECT_TRUE(form1->Button7->Visible());
  EXPECT_FALSE(form1->ProgressBar1->Visible());
}

TEST_F(CollectTest, AnIdThatIsNoNumberCollectsNothing) {
  Start();
  typedId = "7a";
  ASSERT_TRUE(Collect());
  EXPECT_TRUE(site->asked.empty());
  EXPECT_EQ(ports.MessageTexts(),
            std::vector<std::string>{"Значение «7a» не является целым числом."});
  EXPECT_EQ(form1->OpponentId, 0);
  // The next time the dialog still shows it.
  typedId = "733";
  ASSERT_TRUE(Collect());
  EXPECT_EQ(site->asked.size(), 7u);
  EXPECT_EQ(form1->OpponentId, 733);
}

// A page that holds nothing to fill a match with (here the opponent's base without its levels)
// stops the collection with a message naming it; the match keeps what the collection before gave.
TEST_F(CollectTest, APageWithoutDataStopsAndTheMatchKeepsWhatItHad) {
  Start();
  ASSERT_TRUE(Collect());
  const TMatchRecord before = form1->season.Matches[0];
  site->Add(*PageUrl(kSite, SitePageKind::ClubBase, 733, 23), "<p>нет данных</p>");
  ports.messages.clear();
  ASSERT_TRUE(Collect());
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Error);
  EXPECT_EQ(ports.messages[0].text,
            "Сбор данных прерван: страница «база клуба 733» не содержит данных.\n" +
                *PageUrl(kSite, SitePageKind::ClubBase, 733, 23) +
                "\nна ней нет данных этой страницы.\nДанные матча не изменены.");
  EXPECT_EQ(std::memcmp(&form1->season.Matches[0], &before, sizeof before), 0);
}

// Over HTTP from a slow site: the window gets its turn many times a second while a page loads.
TEST_F(CollectTest, ASlowSiteOverHttpKeepsTheWindowResponsive) {
  demo::DemoSiteOptions options;
  options.pages = kPages;
  options.delayMilliseconds = 150;
  demo::DemoSite demo(options);
  const int port = demo.Start();
  ASSERT_NE(port, 0);
  settings.siteAddress = "http://127.0.0.1:" + std::to_string(port);
  settings.pageSource = MakeHttpPageSource();
  Start();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Collect());
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
  ASSERT_EQ(ports.messages.size(), 1u);
  EXPECT_EQ(ports.messages[0].icon, MsgIcon::Information);
  // At least a turn every 20 ms of the wait, and never fewer than the pages' delay allows.
  EXPECT_GE(took, options.delayMilliseconds);
  EXPECT_GT(ports.processed * 20, took);
  EXPECT_EQ(form1->Edit4->Text(), "Торпедо");
}

}  // namespace
}  // namespace zardi
