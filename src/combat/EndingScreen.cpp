// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/EndingScreen.h"

#include "sound/Sound.h"
#include "ui/Screens.h"

// Both endings share this form size in twips. The subclass supplies its own controls and the cue
// that PlayOpening plays.
EndingScreen::EndingScreen(GameContext& game, ScreenId id, const char* caption, std::span<const ControlDesign> controls,
                           SoundCue opening)
    : Screen(game, id, FormDesign { .Caption = caption, .Width = 11625, .Height = 8625 }, controls), m_opening(opening)
{
}

void EndingScreen::PlayOpening()
{
    // Played asynchronously, so the screen can show while its cue runs.
    m_game.Sound.Play(m_opening, SoundMode::Async);
}

void EndingScreen::EndGame()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    m_game.Screens.EndProgram();
}
