#pragma once
// The gallery's electronic display page: one board that plays any of the 35 effect codes, chosen with
// a scroll bar, with the caption, colours, grid, ScrollAmount, Interval and FlashCount at hand, pause
// and restart, and a playlist that uses the finish notice to play several messages one after another.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/forms/Form.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "widgets/electronic_display/CElectronicDisplay.h"

class ElectronicDisplayPage : public qv::Form {
 public:
  ElectronicDisplayPage();
  ~ElectronicDisplayPage() override;

  // The name of an effect code, as the page lists it.
  static std::string effectName(int16_t code);

  // The page's controls, in the order they are made.
  qv::PictureBox& picBoard;
  qv::Label& lblEffect;
  qv::VScrollBar& vsbEffect;
  qv::Label& lblCaption;
  qv::TextBox& txtCaption;
  qv::Label& lblPlay;
  qv::Label& lblForeColor;
  qv::Label& lblBackColor;
  qv::CheckBox& chkGrid;
  qv::Label& lblScrollAmount;
  qv::VScrollBar& vsbScrollAmount;
  qv::Label& lblInterval;
  qv::VScrollBar& vsbInterval;
  qv::Label& lblFlashCount;
  qv::VScrollBar& vsbFlashCount;
  qv::Label& lblPause;
  qv::Label& lblStop;
  qv::Label& lblRestart;
  qv::CheckBox& chkPlaylist;
  qv::Label& lblStatus;

  qv::CElectronicDisplay& display() const { return *mDisplay; }
  // The playlist entry that plays next.
  int playlistPosition() const { return mPlaylistPos; }

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& cancel) override;

 private:
  void play();
  void playNextOfList();
  void showSettings();
  void finished();

  std::shared_ptr<qv::CElectronicDisplay> mDisplay;
  int mPlaylistPos = 0;
  int mFinishedCount = 0;
};
