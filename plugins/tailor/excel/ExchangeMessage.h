#pragma once
#include <cstddef>
#include <functional>
#include <string>

// How the dialog shows an exchange message: in a box with the program's
// caption, or in one without a caption.
enum class MessageCaption { Program, None };

// The room a formatted exchange message has, its terminating zero included.
const std::size_t kMessageLength = 1100;

using ExchangeMessageSink = std::function<void(const std::string& text, MessageCaption caption)>;
