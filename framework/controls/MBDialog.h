#pragma once
// Message boxes. Every question or notice put to the player goes through
// ShowMessageBox, with the arguments and answer ids of the Windows message box:
// a text, a caption and the style flags in, the id of the chosen button out.
// Inside the game it shows MBDialog, a modal dialog in the game's own pictures
// and fonts, and makes the caller wait in a loop of its own (one window message
// and a redraw a pass, no game step) until a button answers. Before any room
// exists, and while the intro movie room is current, the host's system message
// box answers instead.
//
// Of the style flags the in-game box reads only 4 (Yes and No, which wins) and
// 1 (OK and Cancel); it shows no icon. Hotkeys: Yes Enter and 'y', No Esc and
// 'n'; OK Enter and space, Cancel Esc.
//
// Headless runs driven by a script: the script answers every box (its "answer"
// commands, or else the choice that goes on least: Cancel, No, or OK), as it
// answers the system message box; the in-game box is shown and drawn, and the
// button of that answer is activated. Without a script the box waits for its
// buttons like on screen (tests post the input). Either way a box up while the
// game is quitting gives the choice that goes on least at once, so no run is
// ever left waiting.

#include <cstdint>

#include "framework/FrameworkRooms.h"
#include "framework/controls/ControlResources.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorDialogBox.h"
#include "platform/host/WinMessages.h"

// Style flags and answer ids are the host's MB_* and ID* values.

/// A button of the message box: it answers with its own answer id.
class MBButton : public qorButton {
 public:
  /// Back to normal, the dialog hidden (the modal role goes back), its done
  /// flag set and its result := this button's answer.
  void Activate() override;
  void SetAnswer(int32_t answer) { answer_ = answer; }
  int32_t GetAnswer() const { return answer_; }

 private:
  int32_t answer_ = 0;
};

class MBDialog : public qorDialogBox {
 public:
  static constexpr int32_t kPicture = kMessageBoxPicture;
  static constexpr int32_t kTitleFont = 32;
  static constexpr int32_t kTextFont = 47;
  static constexpr int32_t kButtonPriority = 999;
  static constexpr int32_t kTextPriority = 998;
  /// The intro movie's room, which shows the system message box.
  static constexpr int32_t kIntroMovieRoom = kRoomIntroMovie;

  /// The message box is always made with (0, 1).
  MBDialog(int32_t unused, int32_t modal);
  /// Deletes the text and both buttons, then the dialog.
  ~MBDialog() override;

  /// Builds the box, shows it and returns when a button has answered.
  void Run(const char* caption, const char* text, uint32_t flags);

  int32_t IsDone() const { return done_; }
  int32_t GetResult() const { return result_; }
  void Answer(int32_t result) {
    result_ = result;
    done_ = 1;
  }
  MBButton* GetFirstButton() const { return first_; }
  MBButton* GetSecondButton() const { return second_; }
  qorText* GetText() const { return text_; }

  /// The choice that goes on least for these flags: No, Cancel or OK.
  static int32_t CautiousAnswer(uint32_t flags);

 private:
  /// Builds the box (picture, buttons, title, text) and shows it.
  void Build(const char* caption, const char* text, uint32_t flags);
  /// The answer of a script driving a headless run, or 0 when none drives it.
  static int32_t ScriptedAnswer(const char* caption, const char* text, uint32_t flags);
  /// The button in use that gives `answer`, else the cautious one.
  MBButton* ButtonFor(int32_t answer, uint32_t flags) const;

  int32_t done_ = 0;
  int32_t result_ = 0;
  qorText* text_ = nullptr;
  MBButton* first_ = nullptr;
  MBButton* second_ = nullptr;
};

/// Shows the message and waits for the answer; `owner` is not used.
int32_t ShowMessageBox(void* owner, const char* text, const char* caption, uint32_t flags);
/// ShowMessageBox without owner.
int32_t ShowMessageBoxSimple(const char* text, const char* caption, uint32_t flags);

/// Runs before every in-game box is shown: the casino core closes the open
/// menus of its menu bar with it. None until one is installed.
using MessageBoxOpeningHook = void (*)();
void SetMessageBoxOpeningHook(MessageBoxOpeningHook hook);
