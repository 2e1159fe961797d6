#include "coachroom/menu_music.h"
#include "coachroom/room_controller.h"
#include "coachroom/video_files.h"
#include "coachroom/video_row.h"
#include "frame/data_registry.h"
#include "frame/object_generator.h"
#include "frame/records/video_catalogue.h"
#include "frame/scene_loader.h"
#include "frame/scene_names.h"
#include "frame/settings_keys.h"
#include "frame/template_paths.h"
#include "platform/storage/settings_store.h"
#include "platform/text/strings.h"

namespace tevra {

void VCVideoManager::OnStart() {
  SetMenuMusicMuted(true);
  if (GameSceneManagement::instance) {
    GameSceneManagement::instance->LoadSceneAsync(StringConstants::MAIN_MENU_UI_SCENE);
  }
  AssignVideoData();
  if (containerPanel->ChildCount() == 0) {
    noCoverageTextObj->SetActive(true);
    playCoverageButton->object().SetActive(false);
  }
}

void VCVideoManager::Update() {
  if (Service<Input>().KeyPressed("Escape")) VCCanvas->IsActive() ? OnClickBack() : OnBackButton();
}

void VCVideoManager::AssignVideoData() {
  for (const auto& entry : ClassReferencesData::instance->VirtualCoachVideoData().videosInformation) {
    const Ref<Object> made = ObjectGenerator::GenerateObject(StringConstants::VIRTUAL_COACH_ELEMENT_PATH);
    made->SetParent(VCScrollViewContect, Keep::LocalPose);
    VCVideoElement& row = *made->Get<VCVideoElement>();
    row.nameOfVideo->text = changeVideoDisplayName(entry.nameOfVideo);
    row.rowButton->name = "Watch " + row.nameOfVideo->text;
    row.url_video = VideoAddress(entry.Video_link);
    row.ProductID = entry.ProductID;
    row.ShowNote(NoteOn(entry.ProductID));
    row.ShowListed();
  }
}

std::vector<Ref<VCVideoElement>> VCVideoManager::Rows() const {
  return VCScrollViewContect->GetAllBelow<VCVideoElement>();
}

std::string VCVideoManager::changeVideoDisplayName(const std::string& nameDisplay) {
  return Replaced(nameDisplay, "_", " ");
}

void VCVideoManager::OnNextLesson() {
  const std::vector<Ref<VCVideoElement>> rows = Rows();
  VCVideoElement& next = *rows.at(current_row ? (current_row->object().SiblingIndex() + 1) % rows.size() : 0);
  VCScrollViewContect->GetAbove<ScrollView>()->ScrollTo(next.object());
  if (next.rowButton->Get<Button>()->interactable) next.OnClickVCVideoThumbnail();
}

void VCVideoManager::OnBackButton() {
  SetMenuMusicMuted(false);
  DeletePlaybackCopy();
  Prefs().SetString(StringConstants::IS_GAME_LAUNCHED_FIRST_TIME, StringConstants::NO);
  if (const Ref<GameSceneManagement> loader = GameSceneManagement::instance) {
    loader->SetSceneStatus(loader->asyncScene, true);
  }
}

}  // namespace tevra
