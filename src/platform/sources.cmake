# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VARKOTH_UI_SOURCES
  src/platform/Form.cpp
  src/platform/PictureCache.cpp
  src/platform/PicturePrefetch.cpp
  src/platform/Screens.cpp
  src/platform/InputGate.cpp
  src/platform/ScreenWindow.cpp
  src/platform/OffScreenBehind.cpp
  src/platform/DeviceSound.cpp
  src/platform/SoundDevice.h
  src/platform/QuitSignals.cpp
  src/platform/DisplayGuard.cpp
  src/platform/GameStart.cpp
  src/platform/WindowSystem.cpp
)
# The window system layers, where their libraries are found (CMakeLists.txt).
if(VARKOTH_X11)
  list(APPEND VARKOTH_UI_SOURCES src/platform/X11WindowSystem.cpp)
endif()
if(VARKOTH_WAYLAND)
  list(APPEND VARKOTH_UI_SOURCES src/platform/WaylandWindowSystem.cpp)
endif()
