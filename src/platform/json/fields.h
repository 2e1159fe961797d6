#pragma once

/// Inside a record, lists the members that the JSON mapper stores. A member's name is its key, and the order
/// here is the order in the text. Members may be bool, int, float, double, std::string, enumerations,
/// 3-vectors, other records, and std::vector, std::optional or std::shared_ptr of those.
#define TEVRA_JSON_FIELDS(...)                \
  template <class Mapper>                     \
  void MapFields(Mapper& mapper) {            \
    mapper.Fields(#__VA_ARGS__, __VA_ARGS__); \
  }
