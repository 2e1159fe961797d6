#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/guard.h"

namespace tevra::platform {

/// A notification with any number of subscribers, called in the order in which they subscribed.
/// A subscription ends with its owner. One made during a raise first hears the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Lasts until the owner is destroyed.
  void Subscribe(Component& owner, Handler handler) { Add({owner, std::nullopt, std::move(handler)}); }
  /// Lasts until the owner is next disabled. See Component::Listen.
  void SubscribeWhileEnabled(Component& owner, Handler handler) {
    Add({owner, owner.enable_epoch_, std::move(handler)});
  }
  void Unsubscribe(Component& owner) {
    for (const auto& subscription : subscriptions_) {
      if (subscription->owner.Get() == &owner) subscription->owner = nullptr;
    }
  }
  bool HasSubscribers() const { return std::ranges::any_of(subscriptions_, IsLive); }

  void Raise(Args... args) const {
    for (const auto& subscription : std::vector(subscriptions_)) {
      if (IsLive(subscription))
        Guarded(TypeOf(*subscription->owner), [&] { subscription->handler(args...); });
    }
  }

 private:
  struct Subscription {
    Ref<Component> owner;
    std::optional<uint32_t> enable_epoch;
    Handler handler;
  };

  static bool IsLive(const std::shared_ptr<Subscription>& subscription) {
    const Component* owner = subscription->owner.Get();
    return owner && subscription->enable_epoch.value_or(owner->enable_epoch_) == owner->enable_epoch_;
  }
  void Add(Subscription subscription) {
    std::erase_if(subscriptions_, [](const auto& old) { return !IsLive(old); });
    subscriptions_.push_back(std::make_shared<Subscription>(std::move(subscription)));
  }

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace tevra::platform
