// Posting to a real window's message queue with PostMessageW.
#pragma once

#include "gamewin/message_poster.h"

namespace marlovex::win32 {

class Win32MessagePoster final : public MessagePoster {
 public:
  PostResult Post(WindowHandle window, std::uint32_t message, std::uint64_t wparam,
                  std::int64_t lparam) override;
};

}  // namespace marlovex::win32
