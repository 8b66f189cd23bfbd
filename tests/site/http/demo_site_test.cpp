// The demo site answers the program's page addresses, written exactly as the site writes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "demo_site.h"

namespace zardi::demo {
namespace {

TEST(DemoSite, ServesTheFourAddressesAndNothingLikeThem) {
  struct Case {
    const char* target;
    // Null means the address must get no file. Otherwise the name is built from the numbers in the
    // address: cuid=-7 keeps its minus and gives "tourn--7.htm", and a games page puts the club
    // before the season, so season=22 with cuid=520 gives "games-520-22.htm".
    const char* file;
  } const cases[] = {
      {"/modules.php?name=ngChRatings&op=stats&type=avg14", "ratings.htm"},
      {"/modules.php?name=ngClub&cuid=520&op=tourn", "tourn-520.htm"},
      {"/modules.php?name=ngClub&cuid=-7&op=tourn", "tourn--7.htm"},
      {"/modules.php?name=ngClub&cuid=733&&op=base", "base-733.htm"},
      {"/modules.php?season=22&gt=1&name=ngClub&sub=2&op=games&cuid=520", "games-520-22.htm"},
      {"/modules.php?name=ngClub&cuid=733&op=base", nullptr},  // the base page wants "&&"
      {"/modules.php?name=ngclub&cuid=520&op=tourn", nullptr},
      {"/modules.php?name=ngClub&cuid=&op=tourn", nullptr},
      {"/modules.php?name=ngClub&cuid=520&op=tourn&x=1", nullptr},
      {"/modules.php?name=ngClub&cuid=5a&op=tourn", nullptr},
      {"/index.php?name=ngChRatings&op=stats&type=avg14", nullptr},
      {"/modules.php?name=ngClub&cuid=../x&op=tourn", nullptr},
  };
  for (const Case& c : cases) {
    const auto file = PageFileFor(c.target);
    // The null case is split off first because a null pointer can't be compared as text; an
    // address wrongly refused still fails below, as an empty result equals no name.
    if (c.file == nullptr) {
      EXPECT_FALSE(file) << c.target;
    } else {
      EXPECT_EQ(file, c.file) << c.target;
    }
  }
}

// The accept queue as the kernel keeps it for the listening socket (`ss`'s Send-Q), not as the
// site believes it asked for it: a connection beyond it is dropped and tried again a second
// later, so a collection's seven pages at once must all fit.
TEST(DemoSite, ListensWithRoomForAWholeCollectionAtOnce) {
  DemoSiteOptions options;
  DemoSite site(options);
  const int port = site.Start();
  ASSERT_NE(port, 0);
  const std::string command = "ss -Hltn 'sport = :" + std::to_string(port) + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  ASSERT_EQ(pclose(pipe), 0) << out;
  std::istringstream line(out);
  std::string state;
  long received = -1;
  long queue = -1;
  line >> state >> received >> queue;
  ASSERT_EQ(state, "LISTEN") << out;
  EXPECT_GE(queue, 64) << out;
}

}  // namespace
}  // namespace zardi::demo
