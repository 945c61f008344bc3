#pragma once

// The screen whose confirmation the aquarium popup shows: the popup's OK and cancel hand the answer
// back to it. The aquarium page registers itself in the app container under this interface while it lives.
class IAquaPopupOwner {
 public:
  virtual ~IAquaPopupOwner() = default;
  virtual void PopupOkBtnAction() = 0;
  virtual void PopupCancelBtnAction() = 0;
};
