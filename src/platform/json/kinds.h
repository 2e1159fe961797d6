/*
 * Sorts types for the JSON mapper at compile time: vectors by their size and a float z, records by
 * a MapFields that accepts the mapper.
 */
#pragma once

#include <type_traits>

namespace tevra::platform {

template <class T>
concept JsonVector3 = sizeof(T) == 3 * sizeof(float) && std::is_same_v<decltype(T::z), float>;

template <class T, class Mapper>
concept JsonRecord = requires(T& record, Mapper& mapper) {
  record.MapFields(mapper);
};

}  // namespace tevra::platform
