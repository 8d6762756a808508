#pragma once
#include "platform/services.h"

namespace velmora::qt {

class QtClipboard final : public platform::Clipboard {
 public:
  void setText(const std::string& text) override;  // GBK in, Unicode on the clipboard
};

}  // namespace velmora::qt
