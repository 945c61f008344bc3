#pragma once

// The games service's achievement ids for the multiplayer ranking points (50, 500, 5000 and
// 50000), as its console assigns them. Configuration: a build passes its own with -D.
#ifndef TARNWICK_ACHIEVEMENT_MULTI_50
#define TARNWICK_ACHIEVEMENT_MULTI_50 "achievement_multi_50"
#endif
#ifndef TARNWICK_ACHIEVEMENT_MULTI_500
#define TARNWICK_ACHIEVEMENT_MULTI_500 "achievement_multi_500"
#endif
#ifndef TARNWICK_ACHIEVEMENT_MULTI_5000
#define TARNWICK_ACHIEVEMENT_MULTI_5000 "achievement_multi_5000"
#endif
#ifndef TARNWICK_ACHIEVEMENT_MULTI_50000
#define TARNWICK_ACHIEVEMENT_MULTI_50000 "achievement_multi_50000"
#endif
