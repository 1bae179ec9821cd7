cmake_minimum_required(VERSION 3.25)
# cmake -P script: lists the widget library's exported symbols (nm -D --defined-only, demangled) and
# fails on any that is not of the public API: a class or function of the public headers in
# namespace qv. Internal helpers (the work forms, glyph tables, raster routines, the Windows-call
# stand-ins, the backend's views) and instances of standard templates must stay hidden.
set(public_classes
  # the forms runtime
  App Screen Clock VirtualClock LocalDateTime Control PixelRect DeviceContext DrawingSurface LinePoint
  FontSpec Form FormView FrameMargins Object Picture RuntimeError Surface Variant
  TextRole Dialogs NotificationArea DesktopNotices Desktop Views
  CommonDialog Frame TextBox VScrollBar CheckBox OptionButton Label LineControl PictureBox Timer
  # its Qt backend's host
  QtHost QtClock
  # the display classes and their Qt-native widgets
  CLCD C3D C3DMember CElectronicDisplay LcdReadout MessageBoard PercentMeter)
set(public_functions
  activeForm allocateWindowHandle releaseWindowHandle objectFromWindowHandle asDrawingSurface asLabel
  asPictureBox isLabel isPictureBox CallByName checkedInt16 checkedInt32 CInt CLng CLngLng Val
  roundHalfEven parseNumberStrict formatNumber daysFromCivil localFromEpochMs epochMsFromLocal
  resolveColor systemPalette classicSystemPalette resetSystemPalette fillSystemPalette classicPalette
  paletteWithRoles prepareScreenScaling preferImagesOverTheConnection setLook currentLook parseLook lookName
  lookForRun standardErrorDescription makePicture pictureFromHandle setHost textRole setTextRole dialogs setDialogs
  notificationArea setNotificationArea desktopNotices setDesktopNotices desktop setDesktop clock setClock
  views setViews textWidthPx textHeightPx drawText checkedFontSize
  widgetsVersion)

execute_process(COMMAND nm -D --defined-only --demangle ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(bad "")
set(count 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  # "<address> <type> <name>"
  string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" name "${line}")
  string(REGEX REPLACE "^(vtable for|VTT for|typeinfo for|typeinfo name for|guard variable for|non-virtual thunk to|virtual thunk to|construction vtable for) " "" name "${name}")
  math(EXPR count "${count} + 1")
  if(NOT name MATCHES "^qv::([A-Za-z0-9_]+)(.*)$")
    list(APPEND bad "${line}")
    continue()
  endif()
  set(first ${CMAKE_MATCH_1})
  set(rest "${CMAKE_MATCH_2}")
  if(first IN_LIST public_classes)
    # A construction vtable names its derived class too.
    if(rest MATCHES "-in-qv::([A-Za-z0-9_]+)" AND NOT CMAKE_MATCH_1 IN_LIST public_classes)
      list(APPEND bad "${line}")
    endif()
  elseif(first IN_LIST public_functions AND (rest MATCHES "^\\(" OR rest MATCHES "^\\[abi:"))
  else()
    list(APPEND bad "${line}")
  endif()
endforeach()
if(count LESS 100)
  message(FATAL_ERROR "only ${count} symbols exported: is the library built?")
endif()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "exported but not of the public API:\n${bad}")
endif()
message(STATUS "${count} exported symbols, all of the public API")
