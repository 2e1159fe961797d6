/*
 * Holds the rules of dressing that field players and extras share. StockWardrobe must fill the
 * match's materials and textures first; ChooseOutfit then combines them with a wearer, a skin and
 * a number, and PutOn or PutOnWithShader copies the result into a mesh's slots.
 */
#include "field/looks/outfit.h"

#include "frame/data_registry.h"
#include "match/match_state.h"

namespace tevra {
namespace {

constexpr int kSkinCount = 6;
constexpr int kJerseyNumberCount = 100;

const TexturePtr& UniformOf(const MatchTeams& teams, Wearer wearer) {
  if (wearer.quarterback) return wearer.opponent ? teams.AITeamQBTexture : teams.PlayerTeamQBTexture;
  return wearer.opponent ? teams.AITeamTexture : teams.PlayerTeamTexture;
}

}  // namespace

void StockWardrobe(MatchTeams& teams) {
  // ChooseOutfit reads these by index, so the order uniform, skin, number, name must match there.
  auto& [uniform, skin, number, name] = teams.AllPlayerMaterialReferences;
  uniform.name = "Uniform";
  skin.name = "Skin";
  number.name = "Number";
  name.name = "Name";
  // Emptied first, so that stocking again does not double the list and shift the draw.
  teams.SkinTextures.clear();
  for (int i = 0; i < kSkinCount; ++i) {
    teams.SkinTextures.push_back(RequireResource<Texture>("Players/Skins/Skin" + std::to_string(i)));
  }
  teams.SkinBumpMap = RequireResource<Texture>("Players/Skins/SkinBumpMap");
  teams.JerseyNumberTextures.clear();
  // Every number gets an entry, even one whose picture is not found, so that index and jersey
  // number stay equal.
  for (int i = 0; i < kJerseyNumberCount; ++i)
    teams.JerseyNumberTextures.push_back(FindTexture("JerseyNumers/" + std::to_string(i)));
}

Outfit ChooseOutfit(const MatchTeams& teams, Wearer wearer, int skin, int number) {
  const auto& references = teams.AllPlayerMaterialReferences;
  Outfit outfit{references[0], references[1], references[2], references[3]};
  outfit.uniform.texture = UniformOf(teams, wearer);
  // A skin outside the list throws, whereas a number outside its list just leaves the jersey
  // without one.
  outfit.skin.texture = teams.SkinTextures.at(skin);
  const bool numbered = number >= 0 && number < std::ssize(teams.JerseyNumberTextures);
  outfit.number.texture = numbered ? teams.JerseyNumberTextures[number] : nullptr;
  outfit.name.texture = wearer.opponent ? teams.AINameTexture : teams.PlayerNameTexture;
  // Number and uniform shift together, so that both show the same kit.
  outfit.uniform.uv_offset = outfit.number.uv_offset = KitOffset(wearer.opponent);
  return outfit;
}

// Half the texture's width leads from the light kit to the dark one.
Vec2 KitOffset(bool dark) { return {dark ? 0.5f : 0, 0}; }

AnimationData::PlayerData RoleRow(int index) {
  const auto& rows = ClassReferencesData::instance->AnimationData().playerAnimationData.playerDatas;
  // An index of -1, for no role, fails the first test and gets the row below.
  if (index >= 0 && index < std::ssize(rows)) return rows[index];
  // The upper bound is exclusive, so this draws 1 to 99.
  return {._minjerseyNumber = 1, ._maxjerseyNumber = kJerseyNumberCount};
}

int DrawJerseyNumber(const AnimationData::PlayerData& role) {
  return RandomInt(role._minjerseyNumber, role._maxjerseyNumber);
}

void PutOn(Material& slot, const Material& garment) {
  slot.texture = garment.texture;
  slot.uv_offset = garment.uv_offset;
}

void PutOnWithShader(Material& slot, const Material& garment) {
  PutOn(slot, garment);
  slot.shader = garment.shader;
}

}  // namespace tevra
