#include "ElectronicDisplayPage.h"

#include <array>

#include "runtime/forms/App.h"

namespace {

// Pixels of the 96 dpi screen the page was laid out for, 15 twips each: on a screen of more dots per
// inch the page grows with its text, as the forms laid out in twips do.
double pxX(int pixels) { return pixels * 15.0; }
double pxY(int pixels) { return pixels * 15.0; }
void placePx(qv::Control& control, int x, int y, int w, int h) { control.place(pxX(x), pxY(y), pxX(w), pxY(h)); }

// Gives every text on the page the same height of 18 pixels; button() builds on it, so a change
// here moves both kinds.
qv::Label& label(qv::Label& l, int x, int y, int w, const std::string& text) {
  placePx(l, x, y, w, 18);
  l.setCaption(text);
  return l;
}

// A label that acts as a button: raised border, centred caption.
qv::Label& button(qv::Label& l, int x, int y, int w, const std::string& text) {
  label(l, x, y, w, text);
  l.setBorderStyle(1);
  l.setAlignment(2);
  return l;
}

// The range goes in before the value, so that value is set against its own limits and not the
// bar's defaults. No onChange handler is connected yet when the constructor calls this, so the
// page's own handlers do not run for these starting values.
qv::VScrollBar& scrollBar(qv::VScrollBar& bar, int x, int y, int16_t min, int16_t max, int16_t value) {
  placePx(bar, x, y, 17, 40);
  bar.setMin(min);
  bar.setMax(max);
  bar.setValue(value);
  return bar;
}

// This table and the next two hold eight names each, in code order: effectName() indexes them with
// the offset of a code in its group of eight. Moving an entry renames an effect without changing
// what plays.
constexpr std::array<const char*, 8> directions = {"upper left", "top",         "upper right", "right",
                                                   "lower right", "bottom",     "lower left",  "left"};
constexpr std::array<const char*, 8> erasers = {"from the top",     "cells from the right", "from the bottom",
                                                "from the left",    "top and bottom",       "both edges inward",
                                                "middle rows outward", "middle outward"};
constexpr std::array<const char*, 8> wipes = {"top down",          "right end leftward", "bottom up",
                                              "left end rightward", "top and bottom",     "both ends inward",
                                              "middle rows outward", "middle outward"};

// One message of the playlist: the effect code given to setEffect() and the text given to
// setCaption().
struct PlaylistEntry {
  int16_t effect;
  const char* text;
};
// Messages that show the kinds of run one after another; the marquee ends once its text is through.
constexpr std::array<PlaylistEntry, 6> playlist = {{
    {3, "QUORVANE"},
    {34, "95 PRO"},
    {0, "A dot-matrix board with 32 transitions   "},
    {25, "WIPES"},
    {17, "EXITS"},
    {9, "THE END"},
}};

}  // namespace

// Codes 2 to 33 form four groups of eight, and (code - 2) % 8 is the place within a group. Code 25
// gives 23 % 8 = 7, so it reads "wipe, middle outward"; code 10 gives 0, so it reads "exit toward
// the upper left". For a code outside the groups the index is computed but not used.
std::string ElectronicDisplayPage::effectName(int16_t code) {
  if (code == 0) return "marquee";
  if (code == 1) return "still text";
  const auto i = static_cast<size_t>((code - 2) % 8);
  if (code >= 2 && code <= 9) return std::string("entry from the ") + directions[i];
  if (code >= 10 && code <= 17) return std::string("exit toward the ") + directions[i];
  if (code >= 18 && code <= 25) return std::string("wipe, ") + wipes[i];
  if (code >= 26 && code <= 33) return std::string("eraser, ") + erasers[i];
  if (code == 34) return "flash";
  return "nothing";  // unreachable for the codes the scroll bar offers
}

ElectronicDisplayPage::ElectronicDisplayPage()
    : Form("ElectronicDisplayPage"),
      picBoard(add<qv::PictureBox>("picBoard")),
      lblEffect(add<qv::Label>("lblEffect")),
      vsbEffect(add<qv::VScrollBar>("vsbEffect")),
      lblCaption(add<qv::Label>("lblCaption")),
      txtCaption(add<qv::TextBox>("txtCaption")),
      lblPlay(add<qv::Label>("lblPlay")),
      lblForeColor(add<qv::Label>("lblForeColor")),
      lblBackColor(add<qv::Label>("lblBackColor")),
      chkGrid(add<qv::CheckBox>("chkGrid")),
      lblScrollAmount(add<qv::Label>("lblScrollAmount")),
      vsbScrollAmount(add<qv::VScrollBar>("vsbScrollAmount")),
      lblInterval(add<qv::Label>("lblInterval")),
      vsbInterval(add<qv::VScrollBar>("vsbInterval")),
      lblFlashCount(add<qv::Label>("lblFlashCount")),
      vsbFlashCount(add<qv::VScrollBar>("vsbFlashCount")),
      lblPause(add<qv::Label>("lblPause")),
      lblStop(add<qv::Label>("lblStop")),
      lblRestart(add<qv::Label>("lblRestart")),
      chkPlaylist(add<qv::CheckBox>("chkPlaylist")),
      lblStatus(add<qv::Label>("lblStatus")) {
  setCaption("Electronic display");
  // Form sizes are in twips, so 640 by 250 pixels becomes 9600 by 3750.
  setClientSize(pxX(640), pxY(250));

  picBoard.setBorderStyle(1);
  picBoard.setAppearance(1);
  placePx(picBoard, 10, 10, 620, 32);

  label(lblEffect, 10, 60, 260, "");
  // The range 0 to 34 matches the codes effectName() can name; a wider range would list "nothing".
  scrollBar(vsbEffect, 275, 52, 0, 34, 3);
  label(lblCaption, 310, 60, 60, "Caption");
  placePx(txtCaption, 370, 56, 190, 22);
  txtCaption.setText("QUORVANE 95 PRO");
  button(lblPlay, 570, 56, 60, "Play");

  button(lblForeColor, 10, 110, 110, "Fore colour...");
  button(lblBackColor, 130, 110, 110, "Back colour...");
  placePx(chkGrid, 250, 110, 80, 20);
  chkGrid.setCaption("Grid");
  chkGrid.setValue(1);

  label(lblScrollAmount, 10, 150, 140, "");
  scrollBar(vsbScrollAmount, 150, 142, 0, 5, 0);
  label(lblInterval, 180, 150, 140, "");
  scrollBar(vsbInterval, 320, 142, 1, 200, 20);
  label(lblFlashCount, 350, 150, 110, "");
  scrollBar(vsbFlashCount, 460, 142, 0, 20, 3);

  button(lblPause, 10, 200, 100, "Pause 3 s");
  button(lblStop, 120, 200, 100, "Pause");
  button(lblRestart, 230, 200, 100, "Restart");
  placePx(chkPlaylist, 350, 200, 100, 20);
  chkPlaylist.setCaption("Playlist");
  label(lblStatus, 460, 200, 170, "");

  // The finish notice of the board comes here.
  registerRoutine(qv::finishedRoutineName, [this](std::vector<qv::Variant>&) {
    // The lambda only forwards to finished() and hands back an empty Variant, since the notice
    // needs no answer.
    finished();
    return qv::Variant();
  });
}

ElectronicDisplayPage::~ElectronicDisplayPage() {
  // A running display outlives its last reference; stop it before the board goes.
  if (mDisplay) mDisplay->Shutdown();
}

// The display must exist before the handlers are connected, because most of them use mDisplay
// without a null test. The closing play() starts the board with the values the constructor put
// into the controls, which is effect 3 with the caption from the text box.
void ElectronicDisplayPage::Form_Load() {
  mDisplay = qv::CElectronicDisplay::create();
  mDisplay->setContainer(&picBoard);
  mDisplay->setInterval(vsbInterval.Value());

  // Moving this bar only renames the label; the new effect reaches the board with the next play().
  // The same holds for the flash count below, while ScrollAmount and Interval are passed on at
  // once.
  vsbEffect.onChange = [this] { showSettings(); };
  vsbScrollAmount.onChange = [this] {
    mDisplay->setScrollAmount(vsbScrollAmount.Value());
    showSettings();
  };
  vsbInterval.onChange = [this] {
    mDisplay->setInterval(vsbInterval.Value());
    showSettings();
  };
  vsbFlashCount.onChange = [this] { showSettings(); };
  lblPlay.onClick = [this] { play(); };
  lblForeColor.onClick = [this] { mDisplay->SelectForeColor(); };
  lblBackColor.onClick = [this] { mDisplay->SelectBackColor(); };
  chkGrid.onClick = [this] { mDisplay->setShowGrid(qv::toVBool(chkGrid.Value() == 1)); };
  lblPause.onClick = [this] { mDisplay->Pause(qv::Variant(3)); };
  lblStop.onClick = [this] { mDisplay->Pause(); };
  lblRestart.onClick = [this] { mDisplay->Restart(); };
  chkPlaylist.onClick = [this] {
    // Notices are switched on before the first entry starts, because the list advances only
    // through them. Clearing the box switches them off and starts nothing new.
    mDisplay->setNotifyWhenFinished(qv::toVBool(chkPlaylist.Value() == 1));
    if (chkPlaylist.Value() == 1) {
      // Ticking the box begins at the first entry, wherever an earlier run had stopped.
      mPlaylistPos = 0;
      playNextOfList();
    }
  };
  showSettings();
  play();
}

// Shuts the display down while the page and picBoard still exist. The null test covers a page that
// was never loaded.
void ElectronicDisplayPage::Form_Unload(int16_t& cancel) {
  (void)cancel;
  if (mDisplay) mDisplay->Shutdown();
}

// Passes on the settings that wait for Play. The caption goes last, so the board has the flash
// count and effect in hand when the text arrives.
void ElectronicDisplayPage::play() {
  mDisplay->setFlashCount(vsbFlashCount.Value());
  mDisplay->setEffect(vsbEffect.Value());
  mDisplay->setCaption(txtCaption.Text());
}

void ElectronicDisplayPage::playNextOfList() {
  const PlaylistEntry& entry = playlist[static_cast<size_t>(mPlaylistPos)];
  // The position moves on before the entry plays, so it always names the next one. With six
  // entries, (5 + 1) % 6 = 0 leads from the last back to the first, and the list repeats until the
  // box is cleared.
  mPlaylistPos = (mPlaylistPos + 1) % static_cast<int>(playlist.size());
  // The list uses its own flash count and ignores the scroll bar; the bar's value returns with the
  // next play().
  mDisplay->setFlashCount(3);
  mDisplay->setEffect(entry.effect);
  mDisplay->setCaption(entry.text);
  lblStatus.setCaption("Playing: " + effectName(entry.effect));
}

void ElectronicDisplayPage::finished() {
  // Notices from playlist messages count too, so the number shown later covers both ways of
  // playing.
  ++mFinishedCount;
  if (chkPlaylist.Value() == 1) {
    playNextOfList();
  } else {
    lblStatus.setCaption("Finished " + std::to_string(mFinishedCount) + " time(s)");
  }
}

void ElectronicDisplayPage::showSettings() {
  const int16_t code = vsbEffect.Value();
  lblEffect.setCaption("Effect " + std::to_string(code) + ": " + effectName(code));
  lblScrollAmount.setCaption("ScrollAmount " + std::to_string(vsbScrollAmount.Value()));
  lblInterval.setCaption("Interval " + std::to_string(vsbInterval.Value()) + " ms");
  lblFlashCount.setCaption("FlashCount " + std::to_string(vsbFlashCount.Value()));
}
