// What the coach room's scenes are put together from.
#pragma once

#include "coachroom/room_controller.h"
#include "frame/kit.h"
#include "platform/video/video_player.h"

namespace tevra {

void BuildRoomSet(VCVideoManager& room);
void BuildVideoList(VCVideoManager& room);
void BuildVideoRow(Object& object);
void BuildRoomPlayer(VCVideoManager& room, VideoPlayer& movie);
void BuildCacheTrial();
void BuildPlayerTrial();

/// The player's picture, as large as fits in the parent. Its sides leave room for a round button.
Widget<Image> AddVideoSurface(Object& parent, const VideoPlayer& player, float room_below);

/// Shows a pause sign while the player plays, and a play sign while it does not.
Widget<Button> AddPauseButton(Object& parent, VideoPlayer& player, Action on_click);

/// A dark disc in the middle of the parent, unseen until it flashes.
Widget<Image> AddFlashingSign(Object& parent);
Routine Flash(Ref<Object> sign);

}  // namespace tevra
