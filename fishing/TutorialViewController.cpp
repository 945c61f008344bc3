/*
 * Sets the global time scale: 0 at the fade-in, 1 at the fade-out.
 */
#include "fishing/TutorialViewController.h"

#include "engine/core/Time.h"

void TutorialViewController::SetFadeInScale() { eng::Time::SetTimeScale(0); }

void TutorialViewController::SetFadeOutScale() { eng::Time::SetTimeScale(1); }
