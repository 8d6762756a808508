#pragma once
// The Qt widget behind one of the system's controls.
#include "platform/qt/controls/qt_control.h"

namespace velmora::guitest {

template <class W, class C>
W* widgetOf(C* control) {
  return static_cast<W*>(static_cast<qt::QtControl<C>*>(control)->widget());
}

}  // namespace velmora::guitest
