#pragma once
#include "fishing/BaseViewModel.h"

// The fight model of the match scene; the multiplayer layer adds its fight.
class FightingMultiViewModel : public BaseViewModel {};
