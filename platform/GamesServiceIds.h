#pragma once

// The games service's achievement ids for the player's levels, as its console assigns them.
// They are configuration: a build passes its own with -D; these are the defaults.
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_10
#define TARNWICK_ACHIEVEMENT_LEVEL_10 "achievement_level_10"
#endif
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_20
#define TARNWICK_ACHIEVEMENT_LEVEL_20 "achievement_level_20"
#endif
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_30
#define TARNWICK_ACHIEVEMENT_LEVEL_30 "achievement_level_30"
#endif
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_40
#define TARNWICK_ACHIEVEMENT_LEVEL_40 "achievement_level_40"
#endif
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_50
#define TARNWICK_ACHIEVEMENT_LEVEL_50 "achievement_level_50"
#endif
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_60
#define TARNWICK_ACHIEVEMENT_LEVEL_60 "achievement_level_60"
#endif
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_70
#define TARNWICK_ACHIEVEMENT_LEVEL_70 "achievement_level_70"
#endif
#ifndef TARNWICK_ACHIEVEMENT_LEVEL_80
#define TARNWICK_ACHIEVEMENT_LEVEL_80 "achievement_level_80"
#endif
