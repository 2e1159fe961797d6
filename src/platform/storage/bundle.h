#pragma once

#include <memory>
#include <string>

#include "platform/scene/resources.h"

struct zip;

namespace tevra::platform {

/// Downloadable content: a zip archive of resources. `bundle->Find<Texture>("Team")` reads "Team.png" in it.
/// A name that the archive lacks is looked for among the packaged resources, so its models can refer to
/// those.
class Bundle : public ResourceStore {
 public:
  /// Null, with a line in the log, unless the bytes are a zip archive whose entries are all whole.
  static std::shared_ptr<Bundle> FromBytes(std::string bytes);

  Bundle(const Bundle&) = delete;
  ~Bundle() override { Unload(); }

  std::optional<std::string> Read(const std::string& name,
                                  std::initializer_list<std::string_view> extensions) override;

  /// Lets go of the archive and of everything loaded from it. Nothing is found in it afterwards.
  void Unload();
  bool IsLoaded() const { return archive_ != nullptr; }
  /// The archive as it was given.
  const std::string& Bytes() const { return bytes_; }

 private:
  explicit Bundle(std::string bytes) : bytes_(std::move(bytes)) {}
  void Open();
  std::string ReadEntry(std::uint64_t index) const;

  std::string bytes_;
  zip* archive_ = nullptr;
};

}  // namespace tevra::platform
