// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/GameScreens.h"

#include "board/mainbrd1.h"
#include "board/mainbrd2.h"
#include "board/mainbrd3.h"
#include "combat/cascom.h"
#include "combat/combt.h"
#include "combat/comdisp.h"
#include "combat/comres.h"
#include "combat/pded.h"
#include "combat/vict.h"
#include "recruit/recru.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"

void RegisterGameScreens(Screens& screens)
{
// For each name VARKOTH_SCREENS hands it, this registers the class of that name under the ScreenId
// enumerator spelled the same; the helper macro is undefined right after.
#define VARKOTH_REGISTER_SCREEN(form) screens.Register<form>(ScreenId::form);
    VARKOTH_SCREENS(VARKOTH_REGISTER_SCREEN)
#undef VARKOTH_REGISTER_SCREEN
}
