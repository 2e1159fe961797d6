#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace tevra {

/// A web server that misbehaves to order.
class FakeServer {
 public:
  enum class Scheme { Https, Http };
  enum class Manner { Prompt, Silent, Trickling, CutShort };

  struct Reply {
    std::string body;
    int status = 200;
    Manner manner = Manner::Prompt;
    std::string location;
  };
  struct Request {
    std::string path;
    std::string body;
    std::string authorization;
  };

  explicit FakeServer(Scheme scheme = Scheme::Https);
  ~FakeServer();

  /// The coming requests get these replies in turn, and any further ones the last.
  void Answer(std::vector<Reply> replies);
  std::vector<Request> Requests() const;

  const std::string& address() const { return address_; }
  /// The settings that point a game at this server, with its certificate trusted and a short time-out.
  decltype(EngineConfig::settings) Settings() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
  std::string address_;
};

}  // namespace tevra
