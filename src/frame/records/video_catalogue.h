#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"

namespace tevra {

/// The coach room's training videos, in the order of its list.
struct VirtualCoachVideoData {
  struct VirtualCoachVideosInformation {
    std::string nameOfVideo;  ///< "_" stands for a blank.
    std::string nameOfVideoForUI;
    std::string ProductID;
    std::string Video_link;
    std::string video_description;

    TEVRA_JSON_FIELDS(nameOfVideo, nameOfVideoForUI, ProductID, Video_link, video_description)
  };

  std::vector<VirtualCoachVideosInformation> videosInformation;

  TEVRA_JSON_FIELDS(videosInformation)
};

}  // namespace tevra
