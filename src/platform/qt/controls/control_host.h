#pragma once
#include "platform/events.h"

namespace velmora::qt {

// The window that owns a control: it hands the control's events to the system, on the UI thread.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  virtual void raise(const platform::Event& event) = 0;
};

// A control placed on a tab: seen only while its tab is the current one.
class TabMember {
 public:
  virtual ~TabMember() = default;
  virtual void setShownByTab(bool shown) = 0;  // UI thread
};

}  // namespace velmora::qt
