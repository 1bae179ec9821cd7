#pragma once
// What the three Qt widgets tell a screen reader, as the stock widgets they stand beside do: the
// readout and the board as static text named by what they show (Qt's LCD number is such text too),
// the meter as a progress bar with its value. Internal to the library.
namespace qv::qtw {

// Installs the one accessible factory of the widgets; called by every widget's hidden form, only
// the first call does anything.
void installWidgetAccessibility();

}  // namespace qv::qtw
