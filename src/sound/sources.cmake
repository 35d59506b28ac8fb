# SPDX-License-Identifier: GPL-3.0-or-later
list(APPEND VARKOTH_SOUND_SOURCES
  src/sound/SdlSoundDevice.cpp
  src/platform/SoundDevice.h
)
