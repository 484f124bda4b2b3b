// A recording stand-in for the message queue of the game window.
#pragma once

#include <cstdint>
#include <vector>

#include "gamewin/message_poster.h"

namespace marlovex::testing {

struct PostedMessage {
  WindowHandle window;
  std::uint32_t message;
  std::uint64_t wparam;
  std::int64_t lparam;

  friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
};

class RecordingPoster final : public MessagePoster {
 public:
  void Post(WindowHandle window, std::uint32_t message, std::uint64_t wparam,
            std::int64_t lparam) override {
    messages.push_back({window, message, wparam, lparam});
  }
  std::vector<PostedMessage> messages;
};

}  // namespace marlovex::testing
