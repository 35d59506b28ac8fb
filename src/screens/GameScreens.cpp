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
    screens.Register<intro>(ScreenId::intro);
    screens.Register<entnam>(ScreenId::entnam);
    screens.Register<mainbrd1>(ScreenId::mainbrd1);
    screens.Register<mainbrd2>(ScreenId::mainbrd2);
    screens.Register<mainbrd3>(ScreenId::mainbrd3);
    screens.Register<camp>(ScreenId::camp);
    screens.Register<recru>(ScreenId::recru);
    screens.Register<combt>(ScreenId::combt);
    screens.Register<cascom>(ScreenId::cascom);
    screens.Register<comdisp>(ScreenId::comdisp);
    screens.Register<comres>(ScreenId::comres);
    screens.Register<vict>(ScreenId::vict);
    screens.Register<pded>(ScreenId::pded);
}
