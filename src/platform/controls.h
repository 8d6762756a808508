#pragma once
// The controls as the system sees them: properties read and written through these operations.
// Every operation may be called from the UI thread and from the search worker; reads answer at
// once and writes never wait for the other thread.
#include <string>

#include "platform/types.h"

namespace velmora::platform {

class Control {
 public:
  virtual ~Control() = default;
  virtual std::string name() const = 0;
  virtual Handle handle() const = 0;
  virtual int left() const = 0;
  virtual int top() const = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool visible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool disabled() const = 0;
  virtual void setDisabled(bool disabled) = 0;
  virtual void setFocus() = 0;
  virtual void redraw() = 0;  // repaint at once
};

class Button : public Control {
 public:
  virtual std::string caption() const = 0;
  virtual void setCaption(const std::string& caption) = 0;
  virtual std::string tag() const = 0;
  virtual void setTag(const std::string& tag) = 0;
};

class EditBox : public Control {
 public:
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

class Label : public Control {
 public:
  virtual std::string caption() const = 0;
  virtual void setCaption(const std::string& caption) = 0;
};

// Items are addressed by a 0-based index; several may be selected at once.
class ListBox : public Control {
 public:
  virtual void clear() = 0;
  virtual void addItem(const std::string& text) = 0;
  virtual int count() const = 0;
  virtual std::string itemText(int index) const = 0;  // empty outside 0..count-1
  virtual bool isSelected(int index) const = 0;
  virtual void setSelected(int index, bool selected) = 0;
  virtual int selectedIndex() const = 0;  // the item the user selected last, -1 when none
  virtual int current() const = 0;
  virtual void setCurrent(int index) = 0;
  virtual void suspendRedraw() = 0;
  virtual void resumeRedraw() = 0;
};

class ComboBox : public Control {
 public:
  virtual int current() const = 0;  // -1 when no item is current
  virtual void setCurrent(int index) = 0;
  virtual int count() const = 0;
  virtual std::string itemText(int index) const = 0;
};

class ProgressBar : public Control {
 public:
  virtual int maximum() const = 0;
  virtual void setMaximum(int maximum) = 0;
  virtual int position() const = 0;
  virtual void setPosition(int position) = 0;
};

class TabControl : public Control {
 public:
  virtual int current() const = 0;
  virtual void setCurrent(int tab) = 0;
  virtual int count() const = 0;
  virtual std::string title(int tab) const = 0;
};

class Timer : public Control {
 public:
  virtual int period() const = 0;
  virtual void setPeriod(int milliseconds) = 0;  // 0 stops it
};

class BalloonTip : public Control {
 public:
  // Pops `text` up at the screen point x, y; the integer and the logical are the control's own
  // settings, which this toolkit accepts and ignores.
  virtual void popup(int x, int y, const std::string& text, int style, bool flag) = 0;
};

class HyperTextBox : public Control {
 public:
  virtual std::string html() const = 0;
  virtual std::string styleSheet() const = 0;
};

// A local file's address is its path in Windows form.
class Browser : public Control {
 public:
  virtual std::string address() const = 0;
  virtual void setAddress(const std::string& address) = 0;
  virtual void reload(int mode) = 0;  // shows the file at the address as it is now
};

}  // namespace velmora::platform
