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
  PostResult Post(WindowHandle window, std::uint32_t message, std::uint64_t wparam,
                  std::int64_t lparam) override {
    if (refuse) return PostResult::kRefused;
    messages.push_back({window, message, wparam, lparam});
    return PostResult::kPosted;
  }
  std::vector<PostedMessage> messages;
  // A game run with higher rights than the assistant's: every post refused.
  bool refuse = false;
};

}  // namespace marlovex::testing
