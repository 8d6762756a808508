#pragma once
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace velmora::platform {

class Menu {
 public:
  virtual ~Menu() = default;
  virtual std::string caption() const = 0;
  virtual int itemCount() const = 0;                     // separators included
  virtual std::string itemCaption(int index) const = 0;  // empty for a separator
  virtual bool isSeparator(int index) const = 0;
};

// A loaded window. It stays a valid object after it is destroyed: `exists()` then answers false
// and its controls ignore writes, so nobody can hold a dangling reference.
class Window {
 public:
  virtual ~Window() = default;
  virtual std::string name() const = 0;
  virtual Handle handle() const = 0;
  virtual bool exists() const = 0;
  virtual void destroy() = 0;
  virtual int left() const = 0;
  virtual int top() const = 0;
  virtual bool visible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual std::string title() const = 0;
  virtual std::string_view icon() const = 0;  // the icon picture's bytes

  // The control of that name, or nullptr.
  virtual Control* control(const std::string& name) = 0;
  virtual Menu* menu(const std::string& caption) = 0;

  template <class T>
  T* get(const std::string& name) {
    return dynamic_cast<T*>(control(name));
  }
};

}  // namespace velmora::platform
