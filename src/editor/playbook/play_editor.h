// The authors' tool for the playbook. It changes the scene's PlayBooksData in place and keeps a copy in a
// file.
#pragma once

#include <map>
#include <optional>

#include "field/editor_port.h"
#include "frame/records/playbook.h"
#include "platform/ui.h"

namespace tevra {

/// What the editor's screen is made of.
struct EditorScreen {
  Ref<Text> PlayBookValText, PlayValText, PersonnelValText, VariationValText, FormationPlayValText,
      CoverageValText;
  Ref<Text> PersonnelButtonText, VariationButtonText;
  Ref<Object> PlayEditButton, CoverageEditButton;
  /// Save and discard, shown while that kind of record is edited.
  Ref<Object> NewPlayVariationPanel, NewCoveragePanel;
  /// The grid on the ground.
  Ref<Object> Ground;

  // The list panel. The paging buttons may be absent.
  Ref<Object> VerticalLayout, VerticalGroupParent, BackButcton, NextButton;
  Ref<Text> ListTitle;
  Ref<InputField> SearchField;

  // The name entries.
  Ref<Object> NewPlayPanel, NewPlayVariationObject, NewCoverageObject;
  Ref<InputField> NewPlayNameIF, NewPlayVariatioinNameIF, NewCoverageNameIF;
  Ref<Dropdown> LevelSelectionDropBox;
  Ref<Toggle> CopyPlayToggle, CopyCoverageToggle;

  Ref<Object> WarningPanel;
  Ref<Text> WarningText;

  Ref<Object> MatingPanel, MatingPanelLayoutParent;
  Ref<Text> CurrentPlay;
};

/// What the author has picked. Records are found again by these names for every operation.
struct EditorSelection {
  std::string CurrentSelectedPlaybook, CurrentSelectedPlay;
  std::string CurrentSelectedPerssonelGroup, CurrentSelectedVariation;
  std::string CurrentSelectedLevel = "Rookie";
  std::string CurrentSelectedCoverge;
  /// Of the records on the field; empty when there is none.
  std::string CurrentEditingModePlayName, CurrentEditingModeCoverageName;
  bool isMatingOn = false;
};

class PlayEditor : public Component, public EditingState, public EditorScreen, public EditorSelection {
 public:
  using ItemType = PlayEditorEnums::PrefabTypeEnums;
  using Data = PlayBooksData;

  static constexpr char kSceneName[] = "PlayEditor";
  static inline Ref<PlayEditor> Instance;
  static inline Event<>& AnimatePlayEvent = EditorPort::AnimatePlayEvent;

  // play_editor.cpp. A look-up gives the first match, or -1.
  static Data& Playbook();
  void InitialSetup();
  void OnShowGridButtonClick() { Ground->SetActive(!Ground->IsActive()); }
  void AnimatePlay();
  bool IsEditingRoutes() const { return IsPlayEditingMode || IsCoverageEditingMode; }
  /// The routes of that side are being edited.
  bool IsEditingRoutesOf(PlayEditorEnums::Team side) const {
    return side == PlayEditorEnums::Team::OFFENSE ? IsPlayEditingMode : IsCoverageEditingMode;
  }
  int GetIndexInPlayBookList(const std::string& thisAssetName) const;
  int GetIndexInPlayList(const std::string& thisAssetName) const;
  int GetIndexInFormationPlayList(const std::string& thisAssetName) const;
  int GetIndexInPersonnelGroup(const std::string& thisAssetName) const;
  int GetIndexInVariations(const std::string& thisAssetName) const;
  int GetIndexInLevels(const std::string& thisAssetName) const;
  int GetIndexInCoverages(const std::string& thisAssetName) const;
  int GetIndexInSelectedplayCoverage(const std::string& thisAssetName) const;
  int GetIndexInCoverageOfPlays(const std::string& thisAssetName, const std::vector<std::string>& list) const;

  // lists.cpp
  void OnExistingPlayBookButtonClick();
  void OnExistingPlayButtonClick();
  void OnExsitingFomatonPlayButtonClick();
  void OnExistingPersonnelButtonClick();
  void OnExsitingVariationButtonClick();
  void onExsitingCoveragesButtonClick();
  void OnAddButtonClick() { onExsitingCoveragesButtonClick(); }
  void OnLevelsClick();
  void OnNextButtonClick();
  void OnBackButtonClick();
  void OnCloseUiButtonClick();
  void CloseButtonClick() { StopRoutines(); }
  void HideList();
  void ResetVerticalLayout();
  void searchFunction(const std::string& inputText);
  /// Each adds one item a frame, from the list as it is when this is called.
  Routine LazyLoadPLAY(const std::vector<Data::Play>& PlayList);
  Routine LazyLoadFORMATIONPLAY(const std::vector<Data::PlayData>& SelectedFomationPlay);
  Routine LazyLoadPerssonelGroup(const std::vector<Data::OffencePerssonelGroup>& FormationList);
  Routine LazyLoadVARIATION(const std::vector<Data::DefenceVariations>& CoveragesList);
  Routine LazyLoadLEVELS(const std::vector<Data::Levels>& LevelsList);
  Routine LazyLoadCOVERAGES(const std::vector<Data::Coverage>& Coverages);

  /// The stretch of the coverage list that is shown outside the editor's own scene.
  static constexpr int kPageSize = 50;
  int PreviousIndexval = 0;
  int NextIndexval = kPageSize;

  // formation_plays.cpp
  void OnExistingFormationPlay();
  void OnNewPlayButtonClick();
  void OnNewPlayOkButtonClick();
  void AddPlayToDatabase(const std::string& PlayName);
  void OnNewPlayVariationButtonClick();
  void OnNewPlayVariationOkButtonClick();
  void OnPlayEditButtonClick();
  void SavePlayVariation();
  /// False when there is no play to add it to.
  bool AddDataToPlay();
  /// Discards the edit. The saved record stays.
  void OnDeletePlayVariationButtonClick();
  void CloseNameEntries();

  // coverages.cpp
  void OnCoverageClick();
  void OnNewCoverageButtonClick();
  void OnNewCoverageOkButtonClick();
  void OnCoverageEditButtonClick();
  void SaveCoverage();
  bool AddCoverageToDatabase();
  void OnDeleteCoverageButtonClick();

  // delete_and_copy.cpp
  void DeletePlay(ItemType Type, const std::string& ID);
  void CopyPlay(ItemType Type, const std::string& ID);
  void PastePlay();
  void PasteCoverage();

  // groups.cpp
  void OnPersonnelCLick();
  void OnVariationCLick();
  void onPersonnelEditButtonClick();
  void onVariationEditButtonClick();
  void SaveDatatoPersoneelGroup();
  void SaveDatatoVariation();

  // pairing.cpp
  void CoverageAssociatedButtonClick();
  void OnPlayClickWhileMating();
  void OnCoverageClickInMatingMode();
  void DeleteCoverageFromPlay(const std::string& ID);

  // sides.cpp
  void ClearPlayDataOnfield();
  void ClearCoverageDataOnfield();
  void Delete3dModelOffence();
  void Delete3dModelDefence();

 private:
  using Side = PlayEditorEnums::Team;
  using Players = std::vector<Data::PlayPlayerData>;
  struct Entry {
    ItemType type;
    std::string text, id;
  };
  /// Where a formation play or a coverage is kept.
  struct Address {
    std::string playbook, play, level, name;
  };
  /// A paste takes the record as it is by then, or as it was copied if it has been deleted.
  struct Clipboard {
    Address source;
    Players players;
  };

  // The colours of a record's name: being edited, opened or saved, and neither.
  static constexpr Color kEditingColor = Color::Bytes(196, 30, 30);
  static constexpr Color kSavedColor = Color::Bytes(10, 112, 52);
  static constexpr Color kPlainColor = Color::Bytes(0, 0, 0);

  // play_editor.cpp
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void Update() override;
  /// A side is noted as placed once its curves have taken up their handles, by the frame after its placing.
  void LateUpdate() override { NotePlacedSides(); }
  bool IsEditing() const {
    return IsEditingRoutes() || IsVariationEditingMode || IsPersonnelGroupEditingMode;
  }
  /// Shows the warning if the condition holds, and gives the condition.
  bool Refuse(bool condition, const char* reason = "Save or discard what you are editing first.");
  bool RefuseMissing(bool missing) {
    return Refuse(missing, "That record does not exist. Pick one from the list.");
  }
  /// Saving under a taken name would overwrite that record, and a look-up would never find the new one.
  bool RefuseTakenName(bool taken) {
    return Refuse(taken, "A record of that name exists already here. Choose another name.");
  }
  void WriteFile();
  /// Writes the file with what is being edited in it, as if it had been saved.
  void ExportEditInProgress();
  Address Here(std::string name = "") const;
  // Null when the address names nothing.
  static Data::PlayBook* BookAt(const Address& address);
  static Data::Play* PlayAt(const Address& address);
  static Data::PlayData* FormationPlayAt(const Address& address);
  static Data::Levels* LevelAt(const Address& address);
  static Data::Coverage* CoverageAt(const Address& address);
  /// Shows the palette of one side, or with EMPTY neither, and the edit buttons that make sense meanwhile.
  void ShowTools(Side side);

  // lists.cpp
  bool RefuseOffenceList();
  bool RefuseDefenceList();
  void OpenList(std::string title);
  static std::vector<Entry> EntriesOf(ItemType type, const auto& records) {
    std::vector<Entry> entries;
    entries.reserve(records.size());
    for (const auto& record : records) entries.push_back({type, record.Name, record.ID});
    return entries;
  }
  void AddItem(const Entry& entry);
  Routine FillSlowly(std::vector<Entry> entries);
  void ListGroupsAtOnce(ItemType type);

  // formation_plays.cpp and coverages.cpp
  void BeginEditing(Side side);
  void DropFormationPlay();
  void DropCoverage();

  // groups.cpp
  Data::PlayerGroup* SelectedGroup(Side side) const;
  void PlaceGroup(Side side);
  void ToggleGroupEditing(Side side);
  void SaveGroup(Side side);
  /// Puts the side's markers into the group picked for it. False when there is none.
  bool TakeGroup(Side side);

  // sides.cpp
  /// How a marker and the handles of its route stand.
  struct Stance {
    Ref<PlayEditorPlayerScript> marker;
    Vec3 spot;
    PlayEditorEnums::PathType route;
    std::vector<Vec3> handles, creep;
    bool operator==(const Stance&) const = default;
  };
  /// A side as it was placed from its records, so that what nobody has touched is saved as it came.
  struct PlacedSide {
    Players players;
    std::vector<Stance> stances;
    /// How far lining the side up on the ball has moved its markers. Records do not keep it.
    Vec3 offset{};
    int64_t placed_in_frame = 0;
    bool noted = false;
  };
  static std::vector<PlayEditorPlayerScript*> Markers(Side side);
  static Stance StanceOf(PlayEditorPlayerScript& marker);
  Players Capture(Side side);
  /// Replaces whoever stands on that side.
  void Place(Side side, const Players& players);
  /// Notes how each side that was placed stands once it has been lined up. `now` notes also those placed in
  /// this frame.
  void NotePlacedSides(bool now = false);

  std::vector<int> seachedItemIndexList;
  Clipboard _PlayOnClipBoardCopy, _CoverageOnClipBoardCopy;
  /// Where the records on the field came from. Browsing the lists meanwhile must not send an edit elsewhere.
  Address play_home_, coverage_home_;
  std::map<Side, PlacedSide> placed_;
};

}  // namespace tevra
