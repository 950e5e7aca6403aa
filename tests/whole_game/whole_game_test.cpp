// The whole game, played headless through the program's own run loop: from the title's click
// to the ending, by a player that acts only through the keys (whole_game_player.h). Each case
// prints one summary line.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "check/story_search.h"
#include "program/run.h"
#include "shell/save_file.h"
#include "shell/vb_dsound.h"
#include "shell/wide_digits.h"
#include "shipped_world.h"
#include "whole_game_player.h"

namespace veldara {
namespace {

namespace fs = std::filesystem;

// 4210 as "4,210".
std::string Grouped(long n) {
  std::string s = std::to_string(n);
  for (int i = int(s.size()) - 3; i > 0; i -= 3) s.insert(size_t(i), ",");
  return s;
}

// The story flags the path's events set, in the path's order: (flag, value).
std::vector<std::pair<int, int>> FlagsOfThePath(const worldcheck::StoryResult& story) {
  std::vector<std::pair<int, int>> out;
  for (const worldcheck::StoryEvent& ev : story.path) {
    const auto& b = ev.before;
    const auto& a = ev.after;
    if (a.raid != b.raid) out.push_back({RaidJoined, a.raid});
    if (a.forest != b.forest) out.push_back({ForestFlag, a.forest});
    if (a.cutter != b.cutter) out.push_back({BookEnergyCutter, a.cutter});
    if (a.recover != b.recover) out.push_back({BookRecover, a.recover});
    if (a.screw != b.screw) out.push_back({ScrewFlag, a.screw});
  }
  return out;
}

class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = worldcheck::LoadBuiltWorld(shipped_.folder(), shipped_.folder() / "save.dat");
    story_ = worldcheck::SearchStory(world_);
    ASSERT_TRUE(story_.complete) << "the world checker finds no story path";
    host_.timeLimit = host_.now() + 6 * 3600;
    started_ = host_.now();
    wallStart_ = std::chrono::steady_clock::now();
  }

  // Starts a game with `seed` from title button `button` and runs the program's loop to its end.
  ProgramEnd::Reason session(test::WholeGamePlayer& player, uint32_t seed, int button) {
    games_.push_back(std::make_unique<Game>(host_, shipped_.folder(), seed));
    Game& g = *games_.back();
    player.play(g);
    host_.click(184 + 120, (button == 0 ? 168 : 256) + 16, host_.now() + 0.5);
    auto& played = host_.headlessSound().played;
    played.clear();
    ProgramEnd::Reason end = ProgramEnd::Reason::FormUnload;
    try {
      end = RunGame(g);
    } catch (const plat::HeadlessStall& stall) {
      ADD_FAILURE() << stall.what() << " (the player was to " << player.doing() << ")";
    } catch (const std::runtime_error& e) {
      ADD_FAILURE() << e.what() << " (the player was to " << player.doing() << ")";
    }
    // Every enemy's blow plays the blow sound when it lands, the reflect sound when the dodge
    // game turns it back.
    const auto times = [&](Sound s) { return std::count(played.begin(), played.end(), SoundBuffer(g, s)); };
    turnedBack_ += times(Sound::Reflect);
    blows_ += times(Sound::Blow) + times(Sound::Reflect);
    return end;
  }

  // The save as it stands: its text and when it was written.
  struct SaveFile {
    std::string text;
    fs::file_time_type written;
    bool operator==(const SaveFile&) const = default;
  };
  SaveFile save() const { return {shipped_.readSave(), fs::last_write_time(shipped_.folder() / "save.dat")}; }

  // What every run to the ending must show: the ending saved nothing, the story's flags were
  // set in the path's order, and the ending's last lines count every battle the player won.
  void checkEnding(const test::WholeGamePlayer& player, const SaveFile& atEnding) {
    Game& g = *games_.back();
    EXPECT_EQ(g.MapNo, 64);
    EXPECT_EQ(player.tally().won, g.SentouKaisu);
    EXPECT_EQ(g.NoSave, 1);
    EXPECT_TRUE(save() == atEnding) << "the ending wrote the saved game";
    std::vector<std::pair<int, int>> story;
    for (const auto& [flag, value] : player.flagChanges())
      if (flag == ScrewFlag || flag == RaidJoined || flag == BookRecover || flag == BookEnergyCutter ||
          (flag == ForestFlag && value == 1))
        story.push_back({flag, value});
    EXPECT_EQ(story, FlagsOfThePath(story_));
    EXPECT_EQ(g.IventFlag[ForestFlag], 2) << "the quiet forest on the way to the first doll";
    EXPECT_EQ(player.oddities(), std::vector<std::string>{});
    EXPECT_EQ(g.form.Text1().text(), "Ｋｏｒｖａｎｅ     －完－");
    EXPECT_EQ(g.form.Text3().text(), "あなたの戦闘回数・・・" + WideDigits(g.SentouKaisu) + "回");
  }

  // Prints the run's summary line.
  void summary(const std::string& what, const test::WholeGamePlayer& player, bool ended) {
    const auto& t = player.tally();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    std::printf("%s: %s; %s battles won, %s lost, %s steps, %s virtual minutes, %.0f s\n", what.c_str(),
                ended ? "ending reached" : "ending NOT reached", Grouped(t.won).c_str(), Grouped(t.lost).c_str(),
                Grouped(t.steps).c_str(), Grouped(std::lround((host_.now() - started_) / 60)).c_str(), wall);
    std::printf("  (%d hidden items found, %d rests and heals, %d bombs bought, %d thrown, %ld of %ld blows turned "
                "back)\n",
                t.searches, t.rests, t.bombsBought, t.bombsThrown, turnedBack_, blows_);
    std::fflush(stdout);
  }

  test::ShippedWorld shipped_;
  worldcheck::BuiltWorld world_;
  worldcheck::StoryResult story_;
  plat::HeadlessHost host_;
  std::vector<std::unique_ptr<Game>> games_;
  double started_ = 0;
  long blows_ = 0, turnedBack_ = 0;
  std::chrono::steady_clock::time_point wallStart_;
};

TEST_F(WholeGame, ANewGameIsPlayedFromTheTitleToTheEnding) {
  SaveFile atEnding;
  test::WholeGamePlayer player(host_, world_, story_, {.atEnding = [&] { atEnding = save(); }});
  const ProgramEnd::Reason end = session(player, 7, 0);
  summary("whole game", player, end == ProgramEnd::Reason::Endmae);
  ASSERT_EQ(end, ProgramEnd::Reason::Endmae) << "the program did not end by the ending's Endmae";
  checkEnding(player, atEnding);
}

TEST_F(WholeGame, AGameSavedHalfWayIsContinuedToTheEnding) {
  SaveFile atEnding;
  test::WholeGamePlayer player(host_, world_, story_, {.saveAfterEvents = 3, .atEnding = [&] { atEnding = save(); }});
  ASSERT_EQ(session(player, 11, 0), ProgramEnd::Reason::Endmae);
  ASSERT_TRUE(player.saved());
  EXPECT_EQ(player.eventsDone(), 3u);
  EXPECT_EQ(shipped_.readSave(), SaveFileText(player.atSave())) << "the save holds the game as it stood";

  const ProgramEnd::Reason end = session(player, 12, 1);
  summary("whole game, continued", player, end == ProgramEnd::Reason::Endmae);
  ASSERT_EQ(end, ProgramEnd::Reason::Endmae) << "the program did not end by the ending's Endmae";
  // The continued game starts as it was saved.
  const GameState& saved = player.atSave();
  const GameState& resumed = player.startedWith();
  EXPECT_EQ(SaveFileText(resumed), SaveFileText(saved));
  checkEnding(player, atEnding);
}

}  // namespace
}  // namespace veldara
