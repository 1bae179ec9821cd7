#pragma once
// The hidden form shared by all electronic displays while one of them colours its sheet: the two
// read-only glyph sheets and two scratch pictures. It exists only for the length of one colouring.
#include <memory>

#include "platform/Form.h"
#include "platform/controls/PictureBox.h"

namespace qv {

class efrmWork : public Form {
 public:
  efrmWork();

  PictureBox& picOriginalGrid;
  PictureBox& picOriginalNoGrid;
  PictureBox& picTempImage1;
  PictureBox& picTempImage2;

  // The shared instance: loaded on first use, gone again after unload().
  static efrmWork& instance();
  static void unload();
  static bool isLoaded();
};

}  // namespace qv
