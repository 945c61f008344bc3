#pragma once
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/device/Device.h"
#include "engine/device/FakeVibrator.h"
#include "lobby/MyInfoPopupLayout.h"
#include "lobby/SettingPopupLayout.h"
#include "lobby/SystemPopupLayout.h"
#include "lobby/SystemPopupViewController.h"

// The common popup hub with the settings, my-info and system popups in the pool, a recording
// vibrator and a silent mixer whose calls are kept.
class SettingsFixture : public HubFixture {
 protected:
  SettingsFixture() {
    SettingPopupLayout::Register();
    MyInfoPopupLayout::Register();
    SystemPopupLayout::Register();
    TableMap<tbl_pool> rows;
    int index = 0;
    for (const char* name : {PopupUiLayout::kTemplateName, BaseUIViewController::kTemplateName,
                             SettingPopupLayout::kTemplateName, MyInfoPopupLayout::kTemplateName,
                             SystemPopupViewController::kTemplateName}) {
      ++index;
      rows.Add(index, test::UiPoolRow(index, name));
    }
    BaseFrame::BF_PoolManager::Instance().UnloadPool();
    BaseFrame::BF_PoolManager::Instance().Init(rows);
    auto recording = std::make_unique<eng::NullAudioBackend>(8000);
    backend = recording.get();
    eng::AudioMixer::Instance().UseBackend(std::move(recording));
    eng::Device::SetVibrator(vibrator);
  }

  // The backend calls of one action and group.
  int Calls(const std::string& action, const std::string& group) const {
    int count = 0;
    for (const auto& call : backend->Calls()) count += call.action == action && call.group == group;
    return count;
  }
  // The volume the backend last set for the group's voices.
  float HeardVolume(const std::string& group) const {
    float volume = -1;
    for (const auto& call : backend->Calls())
      if (call.group == group && (call.action == "play" || call.action == "volume")) volume = call.volume;
    return volume;
  }

  eng::NullAudioBackend* backend = nullptr;
  std::shared_ptr<eng::FakeVibrator> vibrator = std::make_shared<eng::FakeVibrator>();
};
