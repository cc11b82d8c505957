/*
 * Runs the casino's menus without a display: a headless host, a temporary folder and a room table
 * whose every entry builds the same plain room, which carries a real menu bar. Entering a room
 * steps the game until the change has happened, and the room's Init then builds the bar for the
 * current room number and internet mode. Refused commands and help requests are routed through a
 * global fixture pointer into lists the tests can read. Host, application, game and hooks depend
 * on each other, so setup and teardown follow a fixed order.
 */
#include <iterator>

#include "casino/GamblersBank.h"
#include "casino/SeatedCharacter.h"
#include "casino/records/PlayerFile.h"
#include "framework/controls/qorPopUpMenu.h"
#include "platform/host/Host.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"
#include "platform/system/Services.h"
#include "platform/system/StartupValues.h"
#include "tests/casino/menus/MenuTestSupport.h"

namespace menutest {

// The room built last and still alive, or null. Enter checks it after each change.
MenuRoom* MenuRoom::current_room = nullptr;

namespace {

/// A seated figure that only knows its name.
class NamedFigure : public SeatedCharacter {
 public:
  explicit NamedFigure(std::string name) : name_(std::move(name)) {}
  int32_t GetType() override { return kFigureHuman; }
  const char* GetName() override { return name_.c_str(); }
  int32_t GetLook() override { return 0; }
  int32_t GetSeatX() override { return 0; }
  int32_t GetSeatY() override { return 0; }
  qorView* GetPlaque() override { return nullptr; }

 private:
  std::string name_;
};

// One builder serves every number; the room learns which one it is from the game when Init runs.
qorRoom* BuildMenuRoom() { return new MenuRoom(); }

const RoomTableEntry kMenuRooms[] = {
    {0, "Blackjack", BuildMenuRoom},     {1, "Craps", BuildMenuRoom},         {2, "Keno", BuildMenuRoom},
    {3, "Pai Gow Poker", BuildMenuRoom}, {4, "Poker", BuildMenuRoom},         {5, "Roulette", BuildMenuRoom},
    {6, "Slots", BuildMenuRoom},         {7, "Video Poker", BuildMenuRoom},   {8, "Horse Racing", BuildMenuRoom},
    {9, "Diziz Adizid", BuildMenuRoom},  {10, "Doro Vezad", BuildMenuRoom},   {11, "Dovur ode Rova", BuildMenuRoom},
    {9000, "Casino floor", BuildMenuRoom}, {9006, "Credits", BuildMenuRoom}, {9008, "Network", BuildMenuRoom},
    {9010, "Test table", BuildMenuRoom},
};

// Lets the callbacks, which capture nothing, reach the running fixture. Only one fixture can be
// alive at a time.
MenuTest* g_fixture = nullptr;

}  // namespace

MenuRoom::MenuRoom() { current_room = this; }

MenuRoom::~MenuRoom() {
  // A newer room may already have registered itself when an old one is destroyed, so only the
  // room's own entry is cleared.
  if (current_room == this) current_room = nullptr;
}

void MenuRoom::Init() {
  qorRoom::Init();
  Game* game = GetCasinoGame();
  bar = new CasinoMenu(game->GetCurrentRoom(), game->IsInternetMode() != 0, this);
  bar->InitAt(CasinoMenu::kBarX, CasinoMenu::kBarY, CasinoMenu::kBarPriority);
  bar->Show();
  bar->Refresh();
  seated = std::make_unique<Gambler>(0);
  // The figure keeps its own copy of the name, so a later change to the record shows only after
  // the room is entered again.
  seated->SetCharacter(new NamedFigure(game->GetPlayerRecord(0)->name));
}

Gambler* MenuRoom::GetGamblerByName(const char* name) {
  // Gives null until Init has seated the player, and for any other name. The name passed in must
  // not be null, as it is compared with a string.
  return seated && std::string(seated->GetName()) == name ? seated.get() : nullptr;
}

void MenuRoom::GetAmountOnTable(int32_t seat, Money* out) { *out = seat == 0 ? onTable : Money{}; }

MenuTest::MenuTest() {
  // Set first, because the callbacks installed below use it without checking.
  g_fixture = this;
  harness::InstallHeadlessHost();
  folder_ = std::make_unique<harness::TempProgramFolder>("casino_menus");
  app_ = std::make_unique<harness::HarnessApplication>(false);
  Game::SetRoomTable(kMenuRooms, std::size(kMenuRooms));
  game_ = std::make_unique<Game>();
  game_->SetFileFolder(folder_->Path() + "/");
  game_->SetFileErrorReporter([](const std::string&, const std::string&) {});
  MenuServices() = CasinoMenuServices{};
  MenuServices().refused = [](int32_t command, const char* what) {
    g_fixture->refusals_.push_back(std::to_string(command) + " " + what);
  };
  Hooks().helpPage = [](int32_t context) -> const char* {
    g_fixture->helpTopics_.push_back(context);
    return "index.html";
  };
  // The player must be seated before the first room is entered, since the room's Init takes the
  // name from record 0.
  Seat(0, "Robin", kRecordPerson, 5000);
  Enter(kRoomCasinoFloor);
}

void MenuTest::CloseRoom(int32_t room) {
  // Starts from the full table each time, so closing room 2 and then room 4 leaves only room 4
  // closed. The copy is a member, so the pointer handed over stays valid after the call.
  rooms_.assign(std::begin(kMenuRooms), std::end(kMenuRooms));
  for (RoomTableEntry& entry : rooms_) {
    if (entry.number == room) entry.build = nullptr;
  }
  Game::SetRoomTable(rooms_.data(), rooms_.size());
}

MenuTest::~MenuTest() {
  // The game goes before the application and the host it runs on, and the callbacks are removed
  // before the fixture pointer becomes null.
  game_.reset();
  app_.reset();
  Game::SetRoomTable(nullptr, 0);
  MenuServices() = CasinoMenuServices{};
  Hooks().helpPage = nullptr;
  folder_.reset();
  host::Host::Uninstall();
  g_fixture = nullptr;
}

host::HeadlessHost& MenuTest::Host() { return *static_cast<host::HeadlessHost*>(host::Host::Get()); }

void MenuTest::Frame() {
  host::Host::Get()->Sleep(17);
  game_->Step();
}

void MenuTest::Enter(int32_t room) {
  game_->RequestRoom(room);
  // A room change needs frames to take effect. Ten is the limit, so a refused change fails the
  // test instead of hanging it.
  for (int i = 0; i < 10 && game_->GetCurrentRoom() != room; ++i) Frame();
  ASSERT_EQ(game_->GetCurrentRoom(), room);
  ASSERT_NE(MenuRoom::current_room, nullptr);
}

PlayerRecord* MenuTest::Seat(int32_t seat, const char* name, int8_t kind, int32_t dollars) {
  PlayerRecord* r = game_->GetPlayerRecord(seat);
  // The fields are filled after this call so that the values given here are the ones that stand.
  game_->InitPlayer(seat, nullptr);
  r->kind = kind;
  CopyRecordText(r->name, kNameSize, name);
  r->figureType = kind == kRecordPerson ? kFigureHuman : 3;
  r->bank = MakeMoney(dollars, 0);
  return r;
}

void MenuTest::Answer(const std::vector<std::string>& answers) {
  std::string script;
  // One line per answer: {"yes", "no"} becomes "answer yes" and "answer no", to be used in that
  // order.
  for (const std::string& a : answers) script += "answer " + a + "\n";
  std::string error;
  ASSERT_TRUE(Host().Script().Load(script, "answers.tvs", error)) << error;
  Host().Script().Run(Host().Milliseconds(), Host().Queue(), Host());
}

std::string MenuTest::LastMessage() { return Host().Script().LastMessage(); }

void MenuTest::Choose(int32_t kind, int32_t command) {
  // Goes by kind and not by slot, because the same menu sits in different slots depending on the
  // mode.
  CasinoPopUpMenu* menu = Bar().GetMenu(Bar().SlotOfKind(kind));
  ASSERT_NE(menu, nullptr) << "no menu of kind " << kind;
  qorPopUpMenuItem* item = menu->FindItemByValue(command);
  ASSERT_NE(item, nullptr) << "no item " << command;
  item->Highlight();
  item->Choose();
}

}  // namespace menutest
