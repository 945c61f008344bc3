#pragma once

// The platform the game runs on.
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };
