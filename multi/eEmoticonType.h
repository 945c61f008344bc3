#pragma once

// The emoticons a player can send; `NotSelect` is "none yet".
enum class eEmoticonType : int {
  HI = 0,
  Smile = 1,
  Good = 2,
  Sad = 3,
  NotSelect = 4,
};
