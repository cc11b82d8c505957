// The casino's menu table against the listing it was generated from, read a
// second way here (every literal item, position and cascade of the listing's
// lines must be in the records), the menus built from it, the per-room choice
// of menus, the hot keys and the command operations of the bar.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "casino/GamblersBank.h"
#include "casino/menus/CasinoMenu.h"
#include "casino/menus/CasinoMenuTables.h"
#include "framework/qorEvent.h"
#include "tests/casino/menus/MenuTestSupport.h"

namespace {

using menutest::MenuTest;

// Scans in record order and gives the first item with the command, or null when the record has
// none. Separators share one command value, so asking for it yields just the first of them. The
// pointer leads into the record's own item array.
const MenuItemDefinition* FindItem(const MenuDefinition& record, int32_t command) {
  for (int32_t i = 0; i < record.CountItems(); ++i) {
    if (record.items[i].command == command) return &record.items[i];
  }
  return nullptr;
}

// Collects each run of digits in order, so "424, 500, 505" gives {424, 500, 505}. Text without
// digits gives an empty list.
std::vector<int32_t> Ids(const std::string& list) {
  std::vector<int32_t> ids;
  std::smatch m;
  std::string rest = list;
  while (std::regex_search(rest, m, std::regex(R"(\d+)"))) {
    // The number has to be read before rest is replaced, because the match only holds iterators
    // into that string.
    ids.push_back(std::stoi(m.str()));
    rest = m.suffix();
  }
  return ids;
}

TEST(CasinoMenuTable, HoldsSixtySixRecordsThatAllResolve) {
  ASSERT_EQ(kCasinoMenuRecordCount, 66);
  // The end marker sits one past the last counted record, at index 66. The assertion on the count
  // comes first so that this index is known to be the right one.
  EXPECT_EQ(kCasinoMenuTable[66].id, MenuDefinition::kMenuTableEnd);
  std::set<int32_t> ids;
  int32_t repeated = -1;
  for (int32_t r = 0; r < kCasinoMenuRecordCount; ++r) {
    const MenuDefinition& record = kCasinoMenuTable[r];
    // insert reports false for an id already in the set, so repeated ends up holding the last
    // duplicate and stays -1 if there is none.
    if (!ids.insert(record.id).second) repeated = record.id;
    EXPECT_EQ(record.itemHeight, 20) << record.id;
    EXPECT_EQ(record.font, 47) << record.id;
    EXPECT_GT(record.CountItems(), 0) << record.id;
    // Compares addresses, not contents: each record must be found as itself, except row 65, which
    // has the same id as row 24 and is therefore hidden behind it.
    EXPECT_EQ(FindCasinoMenuDefinition(record.id), &kCasinoMenuTable[r == 65 ? 24 : r]) << record.id;
    for (int32_t i = 0; i < record.CountItems(); ++i) {
      const MenuItemDefinition& item = record.items[i];
      EXPECT_EQ(item.checked, 0) << record.id << " starts with " << item.command << " checked";
      if (item.command == MenuDefinition::kMenuSeparator) {
        EXPECT_EQ(item.text, nullptr);
      } else {
        ASSERT_NE(item.text, nullptr) << record.id << " item " << i;
      }
      // A cascade is stored as a menu id, so one that names no record would only show up when the
      // menu is built. Here it is caught in the table itself.
      if (item.submenu != MenuDefinition::kNoSubmenu) {
        EXPECT_NE(FindCasinoMenuDefinition(item.submenu), nullptr) << record.id << " cascades into " << item.submenu;
      }
    }
  }
  // One id occurs twice; the lookup finds the first.
  EXPECT_EQ(repeated, 105);
  // 66 records less the one duplicate leave 65 distinct ids.
  EXPECT_EQ(ids.size(), 65u);
}

// The listing's lines read independently: every "N "text" (S)" appears as an
// item of the records the line names, with that submenu; a line's "(W; X, Y)"
// or "(W; beside)" is the record's width and position; "each with submenu S"
// cascades every item of the record.
TEST(CasinoMenuTable, EveryItemOfTheListingIsInItsRecords) {
  // Group 1 holds the record ids, group 2 the text in parentheses, group 4 the common submenu if
  // there is one, and group 5 the list of items after the colon.
  const std::regex line(R"(^- ([\d, ]+) \(([^)]*)\)(, each with submenu (\d+))?: (.*)$)");
  // The raw string needs its own delimiter, since the pattern contains a parenthesis followed by a
  // quote, which would end a plain one. Group 1 is the command, group 2 the text and group 4 the
  // optional submenu.
  const std::regex item(R"re((\d+) "([^"]*)"( \((\d+)\))?)re");
  // With "beside" groups 2 and 3 stay unmatched, and the record is then expected to hold -1 for
  // both x and y.
  const std::regex place(R"((\d+); (?:(\d+), (\d+)|beside))");
  int32_t lines = 0, items = 0;
  for (const char* const* l = kCasinoMenuListing; *l; ++l) {
    std::smatch m;
    const std::string text = *l;
    // Lines of another form are passed over without a failure. The exact line count at the end of
    // the test keeps a changed format from slipping through this way.
    if (!std::regex_match(text, m, line)) continue;
    ++lines;
    const std::vector<int32_t> ids = Ids(m[1]);
    const std::string spec = m[2], body = m[5];
    std::smatch e;
    // -1 stands for "no common submenu"; the checks below use the sign of this value to choose
    // which rule applies to an item.
    const int32_t each = std::regex_search(text, e, std::regex(R"(each with submenu (\d+))")) ? std::stoi(e[1]) : -1;
    const bool several = ids.size() > 1;
    for (int32_t id : ids) {
      const MenuDefinition* record = FindCasinoMenuDefinition(id);
      ASSERT_NE(record, nullptr) << text;
      std::smatch p;
      // The whole of the parentheses must fit the pattern. If it holds anything else, width and
      // position are not compared for this line.
      if (std::regex_match(spec, p, place)) {
        EXPECT_EQ(record->itemWidth, std::stoi(p[1])) << text;
        EXPECT_EQ(record->x, p[2].matched ? std::stoi(p[2]) : -1) << text;
        EXPECT_EQ(record->y, p[3].matched ? std::stoi(p[3]) : -1) << text;
      }
      if (each >= 0) {
        for (int32_t i = 0; i < record->CountItems(); ++i) EXPECT_EQ(record->items[i].submenu, each) << text;
      }
      // Lines of several records give one item per record ("respectively"):
      // there only the shared items are checked in every record.
      int32_t found = 0;
      // The iterator keeps pointing into body, so body must be a string that outlives the loop and
      // not a temporary taken from the match.
      for (auto it = std::sregex_iterator(body.begin(), body.end(), item); it != std::sregex_iterator(); ++it) {
        const int32_t command = std::stoi((*it)[1]);
        const MenuItemDefinition* entry = FindItem(*record, command);
        // On a line for several records a missing command may belong to one of the others, so it
        // is skipped. On a line for a single record it goes on to the assertion and fails.
        if (several && !entry) continue;
        ++found;
        ASSERT_NE(entry, nullptr) << id << " lacks " << command << " of: " << text;
        EXPECT_STREQ(entry->text, (*it)[2].str().c_str()) << id;
        // Three cases: a submenu written behind the item must match, an item without one must have
        // -1, and under a common submenu nothing is left to do because the loop above has compared
        // every item.
        if ((*it)[4].matched) {
          EXPECT_EQ(entry->submenu, std::stoi((*it)[4])) << id << " " << command;
        } else if (each < 0) {
          EXPECT_EQ(entry->submenu, -1) << id << " " << command;
        }
      }
      items += found;
      // Without this, a line for several records could pass although one of them holds none of its
      // items, as every miss is skipped. A body with no quoted items is exempt.
      if (std::regex_search(body, item)) {
        EXPECT_GT(found, 0) << text;
      }
    }
  }
  // The line count is exact, while the item count is only a lower bound. An item counts once for
  // each record in which it was found, so shared items add more than one.
  EXPECT_EQ(lines, 37);
  EXPECT_GT(items, 200);
}

// These phrases carry no quoted texts for the item pattern to pick up, so the commands and texts
// they stand for are checked by hand here.
TEST(CasinoMenuTable, ShorthandOfTheListingIsSpelledOut) {
  // "the same texts with 19, separator, 15, 16, 17, 18"
  const MenuDefinition* craps = FindCasinoMenuDefinition(40);
  // The order 19, separator, 15, 16, 17, 18 makes six items, which puts 18 at index 5.
  ASSERT_EQ(craps->CountItems(), 6);
  EXPECT_EQ(craps->items[0].command, 19);
  EXPECT_STREQ(craps->items[0].text, "Tournament");
  EXPECT_EQ(craps->items[1].command, MenuDefinition::kMenuSeparator);
  EXPECT_EQ(craps->items[5].command, 18);
  EXPECT_STREQ(craps->items[5].text, "$100 - Unlimited");
  // "then the same tail": separator, Fill Screen, separator, Loans.
  for (int32_t id : {424, 500, 505, 520, 540, 530, 535}) {
    const MenuDefinition* r = FindCasinoMenuDefinition(id);
    const int32_t n = r->CountItems();
    // The tail takes the last four places. Asking for five keeps n - 4 inside the record and
    // leaves at least one item of the menu's own before it.
    ASSERT_GE(n, 5) << id;
    EXPECT_EQ(r->items[n - 4].command, -2) << id;
    EXPECT_EQ(r->items[n - 3].command, 504) << id;
    EXPECT_EQ(r->items[n - 2].command, -2) << id;
    EXPECT_EQ(r->items[n - 1].command, 423) << id;
  }
  // "541 to 545 with the texts of 521 to 525".
  const MenuDefinition* special = FindCasinoMenuDefinition(540);
  const MenuDefinition* slots = FindCasinoMenuDefinition(520);
  // The commands differ by 20 while the texts agree place by place: for i = 2, 543 must read like
  // the third item of menu 520.
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(special->items[i].command, 541 + i);
    EXPECT_STREQ(special->items[i].text, slots->items[i].text);
  }
  // "1206 ... through 1216 ..., the eleven texts of menu 78 in the same order".
  const MenuDefinition* video = FindCasinoMenuDefinition(1205);
  const MenuDefinition* classic = FindCasinoMenuDefinition(78);
  ASSERT_EQ(video->CountItems(), 11);
  // Runs from 1206 at i = 0 to 1216 at i = 10. The count asserted for the first menu keeps the
  // index in range there.
  for (int32_t i = 0; i < 11; ++i) {
    EXPECT_EQ(video->items[i].command, 1206 + i);
    EXPECT_STREQ(video->items[i].text, classic->items[i].text);
  }
  // The exit menus and the wider one.
  EXPECT_EQ(FindCasinoMenuDefinition(150)->CountItems(), 1);
  EXPECT_EQ(FindCasinoMenuDefinition(161)->itemWidth, 140);
  // Both menus use command 171 for leaving, so only the text tells which room the item belongs to.
  EXPECT_STREQ(FindItem(*FindCasinoMenuDefinition(161), 171)->text, "Leave Video Slots");
  EXPECT_STREQ(FindItem(*FindCasinoMenuDefinition(159), 171)->text, "Leave Classic Slots");
  EXPECT_EQ(FindCasinoMenuDefinition(128)->itemWidth, 154);
}

// --- the bar in the rooms -----------------------------------------------------------

class CasinoMenuBar : public MenuTest {};

TEST_F(CasinoMenuBar, EachMenuIsBuiltFromItsRecordWithItsCascades) {
  for (int32_t r = 0; r < kCasinoMenuRecordCount; ++r) {
    const MenuDefinition& record = kCasinoMenuTable[r];
    auto* menu = new CasinoPopUpMenu(0);
    menu->Build(&record);
    // The loop below indexes the menu by the record's count, so a differing count has to stop the
    // test before any item is read.
    ASSERT_EQ(menu->ItemCount(), record.CountItems()) << record.id;
    int32_t height = 0;
    for (int32_t i = 0; i < record.CountItems(); ++i) {
      qorPopUpMenuItem* item = menu->ItemAt(i);
      const MenuItemDefinition& entry = record.items[i];
      EXPECT_EQ(item->GetValue(), entry.command) << record.id;
      if (entry.command != MenuDefinition::kMenuSeparator) {
        EXPECT_STREQ(item->GetText(), entry.text) << record.id;
      }
      EXPECT_EQ(item->GetSubmenu() != nullptr, entry.submenu != -1) << record.id << " item " << entry.command;
      if (item->GetSubmenu()) {
        EXPECT_EQ(item->GetSubmenu()->GetMenuId(), entry.submenu);
        EXPECT_NE(dynamic_cast<CasinoPopUpMenu*>(item->GetSubmenu()), nullptr) << "submenus are casino menus";
      }
      // A separator takes a third of the item height in whole numbers, 20 / 3 = 6. Menu 40 with
      // five items and one separator thus comes to 5 * 20 + 6 = 106.
      height += entry.command == MenuDefinition::kMenuSeparator ? 20 / 3 : 20;
    }
    // The built menu is 6 larger than its content in both directions: a record 140 wide gives 146,
    // and the 106 high content of menu 40 gives 112.
    EXPECT_EQ(menu->GetRight() - menu->GetLeft(), record.itemWidth + 6) << record.id;
    EXPECT_EQ(menu->GetBottom() - menu->GetTop(), height + 6) << record.id;
    delete menu;
  }
}

// Enters each room in turn, so every row is checked against a newly built bar and not only against
// the first one.
TEST_F(CasinoMenuBar, EveryRoomGetsItsMenus) {
  struct Case {
    int32_t room;
    int32_t exit, actions, options, help;
  };
  const Case cases[] = {
      {0, 151, 424, 101, 110},  {1, 152, 535, 101, 112},  {2, 154, 422, 100, 114},  {3, 155, 422, 101, 116},
      {4, 156, 500, 100, 118},  {5, 158, 530, 101, 122},  {6, 159, 520, 100, 124},  {7, 162, 505, 100, 130},
      {8, 153, 422, 100, 137},  {9, 160, 540, 100, 126},  {10, 157, 540, 100, 120}, {11, 161, 540, 100, 128},
      {9000, 150, 422, 100, 105},
  };
  for (const Case& c : cases) {
    Enter(c.room);
    // Puts the columns of a case into slot order. Slot 1 expects menu id 0 in every room, which is
    // why the cases have no column for it.
    const int32_t expected[5] = {c.exit, 0, c.options, c.actions, c.help};
    for (int32_t slot = 0; slot < CasinoMenu::kSlots; ++slot) {
      ASSERT_NE(Bar().GetButton(slot), nullptr);
      // Kind and slot number agree in this mode. In internet mode they do not, so code shared by
      // both must not use one for the other.
      EXPECT_EQ(Bar().GetButton(slot)->GetKind(), slot);
      EXPECT_EQ(Bar().GetMenu(slot)->GetMenuId(), expected[slot]) << "room " << c.room << " slot " << slot;
      EXPECT_TRUE(Bar().GetButton(slot)->IsVisible());
    }
    // Rooms 6 to 11 are the ones with the other bar view and the name text; both conditions must
    // change together if a room joins or leaves that range.
    EXPECT_EQ(Bar().GetView(), c.room >= 6 && c.room <= 11 ? 1273 : 1272) << c.room;
    EXPECT_EQ(Bar().GetNameText() != nullptr, c.room >= 6 && c.room <= 11) << c.room;
  }
  EXPECT_EQ(CasinoMenuIdForButton(kMenuKindChat, 0), -1);
}

TEST_F(CasinoMenuBar, TheActionsMenuOfBlackjackAndKeno) {
  Enter(kRoomBlackjack);
  CasinoPopUpMenu* actions = Bar().GetMenu(3);
  EXPECT_EQ(actions->GetLeft(), 135);
  EXPECT_EQ(actions->GetTop(), 296);
  Enter(kRoomKeno);
  // The menu has to be fetched again, because entering a room builds a new bar and the earlier
  // pointer belongs to the bar of the room just left.
  actions = Bar().GetMenu(3);
  ASSERT_EQ(actions->ItemCount(), 3);
  EXPECT_EQ(actions->ItemAt(0)->GetValue(), 504);
  EXPECT_EQ(actions->ItemAt(2)->GetValue(), 423);
}

TEST_F(CasinoMenuBar, TheSetupItemNamesTheTable) {
  struct Case {
    int32_t room;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {kRoomRoulette, {"Controls...", "Players...", "Roulette Setup...", "Statistics..."}},
      {kRoomBlackjack, {"Controls...", "Players...", "Blackjack Setup...", "Statistics..."}},
      {kRoomPaiGow, {"Controls...", "Players...", "Pai Gow Setup...", "Statistics..."}},
      {kRoomSlots, {"Controls...", "Players...", "Statistics..."}},
  };
  for (const Case& c : cases) {
    Enter(c.room);
    CasinoPopUpMenu* options = Bar().GetMenu(2);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < options->ItemCount(); ++i) texts.push_back(options->ItemAt(i)->GetText());
    // Comparing the whole lists also catches an extra item, a missing one or a changed order. The
    // slots room expects three texts because it has no setup item.
    EXPECT_EQ(texts, c.options) << c.room;
  }
}

TEST_F(CasinoMenuBar, HotKeysByRoom) {
  const std::map<int32_t, std::map<int32_t, char>> keys = {
      {0, {{425, 'h'}, {426, 's'}, {427, 'd'}, {428, 'p'}, {429, 'r'}}},
      {1, {}},
      {4, {{501, 'c'}, {502, 'o'}, {503, 'f'}}},
      {5, {{531, ' '}}},
      {6, {{521, 'c'}, {522, 's'}, {523, 'p'}, {524, 'b'}, {525, 'm'}}},
      {7, {{506, '1'}, {507, '2'}, {508, '3'}, {509, '4'}, {510, '5'}, {511, 'a'}, {512, 'r'}, {513, 'b'},
           {514, 'm'}, {515, 'd'}, {516, 'c'}}},
      {9, {{541, 'c'}, {542, 's'}, {543, 'p'}, {544, 'b'}, {545, 'm'}}},
      {11, {{541, 'c'}, {542, 's'}, {543, 'p'}, {544, 'b'}, {545, 'm'}}},
      {9000, {}},
  };
  for (const auto& [room, expected] : keys) {
    Enter(room);
    std::map<int32_t, char> found;
    for (int32_t slot = 0; slot < CasinoMenu::kSlots; ++slot) {
      // Walks the slot's menu and all its cascades with an explicit stack, so keys on nested items
      // count too. The visiting order is irrelevant, as the results are gathered by command.
      std::vector<qorPopUpMenu*> stack = {Bar().GetMenu(slot)};
      while (!stack.empty()) {
        qorPopUpMenu* menu = stack.back();
        stack.pop_back();
        for (int32_t i = 0; i < menu->ItemCount(); ++i) {
          qorPopUpMenuItem* item = menu->ItemAt(i);
          // Items without a key return zero and are left out, so an unexpected key makes the maps
          // differ just as a missing one does.
          if (item->GetHotkey()) found[item->GetValue()] = item->GetHotkey();
          if (item->GetSubmenu()) stack.push_back(item->GetSubmenu());
        }
      }
    }
    std::map<int32_t, char> want = expected;
    // Command 423 has its key in every room tested, which is why the room lists leave it out.
    want[423] = 'l';
    // Command 109 is not on every bar, so its key is expected only where the bar holds the
    // command.
    if (Bar().FindCommand(109)) want[109] = 't';
    EXPECT_EQ(found, want) << "room " << room;
  }
}

TEST_F(CasinoMenuBar, AHotKeyActsWhileTheMenuIsClosedAndOnlyWhenEnabled) {
  Enter(kRoomBlackjack);
  // Sends the key through the game's own event handling, with the room's bottom plane as its
  // target, so that the whole route from key to action is tested.
  auto press = [&](char key) {
    qorEvent event;
    event.type = KEY_CHAR;
    event.key = key;
    event.plane = Room().GetBottomPlane();
    G().HandleEvent(&event);
  };
  // The capital letter must reach the item whose key is stored as 'h', so matching ignores case.
  press('H');
  ASSERT_FALSE(Room().log.empty());
  EXPECT_EQ(Room().log.back(), "action 425");
  Bar().DisableCommand(425);
  // Emptying the log makes the last check meaningful: any entry after it could only come from the
  // key press on the disabled command.
  Room().log.clear();
  press('h');
  EXPECT_TRUE(Room().log.empty());
}

TEST_F(CasinoMenuBar, CommandOperationsFindTheFirstMenuHoldingTheCommand) {
  Enter(kRoomBlackjack);
  Bar().DisableCommand(504);
  EXPECT_FALSE(Bar().GetMenu(3)->IsItemEnabled(504));
  Bar().EnableCommand(504);
  EXPECT_TRUE(Bar().GetMenu(3)->IsItemEnabled(504));
  Bar().SetCommandChecked(601, true);  // not in this room: nothing happens
  Bar().SetCommandChecked(108, true);
  EXPECT_TRUE(Bar().GetMenu(4)->IsItemChecked(108));
  Bar().SetCommandChecked(108, false);
  EXPECT_FALSE(Bar().GetMenu(4)->IsItemChecked(108));
  // SetCommandText looks only in the slot it is given.
  Bar().SetCommandText(0, 425, "Hit me");
  // The item is in slot 3, so the call for slot 0 changes nothing and the built text, which ends
  // with the key letter, is still there.
  EXPECT_STREQ(Bar().FindCommand(425)->GetText(), "Hit  H");
  Bar().SetCommandText(3, 425, "Hit me");
  EXPECT_STREQ(Bar().FindCommand(425)->GetText(), "Hit me");
  Bar().SetCommandHotkey(426, 'X');
  // The key is given as 'X' and comes back as 'x', so keys are kept in lower case.
  EXPECT_EQ(Bar().FindCommand(426)->GetHotkey(), 'x');
}

TEST_F(CasinoMenuBar, OpeningOneMenuClosesTheOther) {
  Enter(kRoomCraps);
  Bar().GetButton(4)->Activate();
  EXPECT_TRUE(Bar().GetMenu(4)->IsShown());
  Bar().GetButton(1)->Activate();
  EXPECT_TRUE(Bar().GetMenu(1)->IsShown());
  EXPECT_FALSE(Bar().GetMenu(4)->IsShown());
  EXPECT_TRUE(Bar().IsAnyMenuOpen());
  // Disabling the buttons also closes the menu still open from the step before, and the room is
  // told of it as the last entry in its log.
  Bar().DisableButtons(nullptr);
  EXPECT_FALSE(Bar().IsAnyMenuOpen());
  EXPECT_EQ(Room().log.back(), "close pop-ups");
  for (int32_t slot = 0; slot < CasinoMenu::kSlots; ++slot) EXPECT_FALSE(Bar().GetButton(slot)->IsEnabled());
  Bar().EnableButtons();
  for (int32_t slot = 0; slot < CasinoMenu::kSlots; ++slot) EXPECT_TRUE(Bar().GetButton(slot)->IsEnabled());
}

TEST_F(CasinoMenuBar, MachineRoomsShowTheNameAndBankWithCents) {
  Enter(kRoomSlots);
  const Money thousand{1000, 0};
  // The bank is filled before the name is shown, since the text read below is expected to hold the
  // amount after that call.
  Room().seated->GetBank()->SetMoney(&thousand, false, true);
  Bar().ShowPlayerName(Room().seated.get());
  EXPECT_STREQ(Bar().GetNameText()->GetText(), "Robin");
  EXPECT_STREQ(Bar().GetBankText()->GetText(), "$1,000.00");
  EXPECT_TRUE(Bar().GetBankText()->IsVisible());
  Bar().Hide();
  EXPECT_TRUE(Bar().GetBankText()->IsHidden());
  EXPECT_TRUE(Bar().GetButton(0)->IsHidden());
}

// Each online table's exit menu names the table the player leaves; the
// server's test table is no poker game.
TEST_F(CasinoMenuBar, EachOnlineTableNamesItselfInItsLeaveItem) {
  struct Case {
    int32_t room;
    const char* leave;
  };
  const Case cases[] = {{kRoomBlackjack, "Leave Blackjack Game"}, {kRoomCraps, "Leave Craps Game"},
                        {kRoomPaiGow, "Leave Pai Gow Game"},      {kRoomPoker, "Leave Poker Game"},
                        {kRoomRoulette, "Leave Roulette Game"},   {kRoomNetTestTable, "Leave Test Table"}};
  // The mode must be set before a room is entered, because the room hands it to the bar's
  // constructor and a bar already built keeps its menus.
  G().SetInternetMode(1);
  for (const Case& c : cases) {
    Enter(c.room);
    CasinoPopUpMenu* exit = Bar().GetMenu(4);
    ASSERT_NE(exit, nullptr) << c.room;
    ASSERT_EQ(exit->ItemCount(), 2) << c.room;
    EXPECT_STREQ(exit->ItemAt(0)->GetText(), "Exit Tavlo Casino") << c.room;
    EXPECT_STREQ(exit->ItemAt(1)->GetText(), c.leave) << c.room;
  }
  // The shared record keeps the poker table's text.
  Enter(kRoomPoker);
  EXPECT_STREQ(Bar().GetMenu(4)->ItemAt(1)->GetText(), "Leave Poker Game");
  G().SetInternetMode(0);
}

TEST_F(CasinoMenuBar, TheNetworkRoomAndInternetMode) {
  G().SetInternetMode(1);
  Enter(kRoomNetworkWaiting);
  ASSERT_NE(Bar().GetButton(0), nullptr);
  // The waiting room has its exit menu in slot 0 and nothing in slot 1, so code going through the
  // slots must expect null buttons.
  EXPECT_EQ(Bar().GetButton(1), nullptr);
  CasinoPopUpMenu* exit = Bar().GetMenu(0);
  ASSERT_EQ(exit->ItemCount(), 2);
  EXPECT_STREQ(exit->ItemAt(0)->GetText(), "Exit Tavlo Casino");
  EXPECT_STREQ(exit->ItemAt(1)->GetText(), "Leave Network");
  Enter(kRoomCraps);
  const int32_t menus[5] = {101, 1002, 1004, 1017, 1027};
  // Two slots share the options kind here, and exit moves from slot 0 to slot 4.
  const int32_t kinds[5] = {kMenuKindOptions, kMenuKindOptions, kMenuKindChat, kMenuKindHelp, kMenuKindExit};
  for (int32_t slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(Bar().GetMenu(slot)->GetMenuId(), menus[slot]) << slot;
    EXPECT_EQ(Bar().GetButton(slot)->GetKind(), kinds[slot]) << slot;
    EXPECT_EQ(Bar().GetButton(slot)->GetY(), 452);
  }
  G().SetInternetMode(0);
}

TEST_F(CasinoMenuBar, PokerTutorialCharacterFollowsTheTutorialMode) {
  // Set before entering, as the enabled state of item 136 is expected to follow the mode found
  // when the bar is built.
  G().GetPlayerRecord(0)->tutorialOn[kRoomPoker] = 0;
  Enter(kRoomPoker);
  EXPECT_FALSE(Bar().GetMenu(4)->IsItemEnabled(136));
  G().GetPlayerRecord(0)->tutorialOn[kRoomPoker] = 1;
  G().GetGameBlock(kRoomPoker, 0)->SetU16(block::kPokerTutorialCharacter, 3);
  // The detour is needed: Enter returns at once when the requested room is already the current
  // one, so poker has to be left for its bar to be built anew.
  Enter(kRoomBlackjack);
  Enter(kRoomPoker);
  EXPECT_TRUE(Bar().GetMenu(4)->IsItemEnabled(136));
  EXPECT_TRUE(Bar().GetMenu(4)->IsItemChecked(608)) << "character 3 is Leo";
}

}  // namespace
