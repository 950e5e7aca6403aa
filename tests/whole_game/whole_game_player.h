// A player of the whole game on the headless host. It is called before every read of a key,
// looks at what the game shows and holds (which mode is armed, the line that waits, the
// heroine's place and values, the menus' cursors, the dodge game's arrows) and acts only by
// pressing and letting go of keys. It follows the story's path as the world checker's story
// search found it, searches the hidden items and reads dad's books that lie near its way,
// rests and buys bombs in the town, heals at the healing spots, grows stronger where the way
// ahead is too strong for it, fights every battle with the command menu and plays the dodge
// game by its arrows.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check/story_search.h"
#include "dodge_hand.h"
#include "field/talk_table.h"
#include "hands.h"
#include "route.h"
#include "strength.h"

namespace veldara::test {

class WholeGamePlayer {
 public:
  struct Options {
    // Save and quit from the field menu once this many events of the story's path are done.
    std::optional<size_t> saveAfterEvents;
    // Called once when the heroine first stands on the ending's map.
    std::function<void()> atEnding;
  };
  // What the player has counted.
  struct Tally {
    int won = 0, lost = 0;  // battles
    int steps = 0;          // walking steps and map-edge scrolls made
    int searches = 0;       // hidden items found
    int rests = 0;          // rests in the town and heals at the healing spots
    int bombsBought = 0;
    int bombsThrown = 0;
  };

  WholeGamePlayer(plat::HeadlessHost& host, const worldcheck::BuiltWorld& w, const worldcheck::StoryResult& story,
                  Options options);

  // Plays `g` from now on; a new session after save and quit keeps the tally.
  void play(Game& g);

  const Tally& tally() const { return tally_; }
  // The story flags (60 to 80) as they changed, in order: (flag, new value).
  const std::vector<std::pair<int, int>>& flagChanges() const { return flagChanges_; }
  // The events of the story's path done, by the game's flags.
  size_t eventsDone() const;
  // Whether it has chosen "記録／終了".
  bool saved() const { return saved_; }
  // The game's values when it chose "記録／終了", as the saved game must hold them.
  const GameState& atSave() const { return atSave_; }
  // The game's values at the first key the last session read.
  const GameState& startedWith() const { return startedWith_; }
  // What it is doing, for a failure's message.
  std::string doing() const { return doing_; }
  // What it saw that a well-made game never shows: HP beyond its maximum or below 0, a bomb
  // count below 0, a number in a message written in half-width digits, a step that ends in a
  // cell she cannot enter. Each once, with where it was seen.
  const std::vector<std::string>& oddities() const { return oddities_; }

 private:
  enum class Errand { Story, Heal, Shop, Side, Grind, Save };
  enum class MenuWish { None, Examine, Save };

  // Before every read of a key: what it sees, then what it does where the game stands.
  void beforeRead(plat::Key k);
  void observe();
  void lookForOddities();
  void odd(const std::string& what);
  void confirmLine();
  void town();
  void menu();
  void command();
  void dodge();

  // On the field (field_errands.cpp).
  void field();
  Errand choose(const worldcheck::Cell& at, const worldcheck::StoryFlags& f);
  // Walks by `route` towards a place where `arrived` holds; false when she stands there.
  bool walkTowards(Route& route, const std::string& target, const worldcheck::Cell& at,
                   const worldcheck::StoryFlags& f, const std::function<bool(const worldcheck::Cell&)>& arrived);
  // The next step of the story's path, or its talk once she stands where it is made; with
  // `act` false it only plans. False when she stands there.
  bool storyStep(const worldcheck::Cell& at, const worldcheck::StoryFlags& f, bool act);
  void stepOff(const worldcheck::Cell& at, const worldcheck::StoryFlags& f);
  void talkTo(const TalkRow& row, const worldcheck::Cell& at);
  void walk(int direction);
  void openMenu(MenuWish wish);
  void heal(const worldcheck::Cell& at, const worldcheck::StoryFlags& f);
  // Walks back and forth to meet battles; false when there is no room for it here.
  bool pace(const worldcheck::Cell& at, const worldcheck::StoryFlags& f);
  // Looks for a hidden item or an unread book of dad's within a short detour.
  void lookAround(const worldcheck::Cell& at, const worldcheck::StoryFlags& f);
  void side(const worldcheck::Cell& at, const worldcheck::StoryFlags& f);

  worldcheck::Cell here() const;
  worldcheck::StoryFlags flagsNow() const;
  int nextBossKind() const;
  // The bomb kind the shop's best buy for the next boss starts with, or 0.
  int bombToBuy() const;

  plat::HeadlessHost& host_;
  const worldcheck::BuiltWorld& w_;
  const worldcheck::StoryResult& story_;
  Options options_;
  Game* g_ = nullptr;
  Hands hands_;
  DodgeHand dodgeHand_;
  Route storyRoute_;
  Route errandRoute_;
  Strength strength_;
  Tally tally_;
  std::vector<std::pair<int, int>> flagChanges_;
  std::string doing_ = "start";
  std::vector<std::string> oddities_;
  std::string line1Seen_, line2Seen_;

  // What it keeps in mind.
  bool sessionStarted_ = false;
  GameState startedWith_;
  int16_t flagsSeen_[81] = {};
  worldcheck::Cell lastPlace_;
  bool endingSeen_ = false;
  bool walking_ = false;  // its last field decision held an arrow
  bool inBattle_ = false;
  int16_t wonBefore_ = 0;  // battles won when the battle under way began
  MenuWish menuWish_ = MenuWish::None;
  bool saved_ = false;
  GameState atSave_;
  bool healedForBoss_ = false;    // healed once on the way to the boss battle ahead
  int grindBattles_ = 0;          // battles fought since the story's last event
  size_t grindEvent_ = SIZE_MAX;  // the event those battles lead to
  // A detour: an item record (1..40) or a book's talk row, and where it is reached.
  int sideItem_ = 0;
  const TalkRow* sideRow_ = nullptr;
  worldcheck::Cell sideRowFrom_;
  worldcheck::Cell lookedAt_{-1, 0, 0};
  worldcheck::StoryFlags lookedWith_;
  bool lookAgain_ = false;  // a detour is done: look for the next one
};

}  // namespace veldara::test
