/*
 * Records a variable's state before each change and the current folder before the first move, then
 * undoes it all in the destructor.
 */
#pragma once
// Sets environment variables and the current folder for one test and puts them back after it.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <utility>
#include <vector>

namespace velmora::guitest {

class EnvironmentGuard final {
 public:
  EnvironmentGuard() = default;
  ~EnvironmentGuard() {
    // Newest first, so that a variable changed twice ends at its oldest value: for A set to B and
    // then to C, the records put back B, then A.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->set) {
        qputenv(it->name.constData(), it->value);
      } else {
        qunsetenv(it->name.constData());
      }
    }
    if (!folder_.isEmpty()) QDir::setCurrent(folder_);
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  void set(const char* name, const QByteArray& value) {
    save(name);
    qputenv(name, value);
  }
  void unset(const char* name) {
    save(name);
    qunsetenv(name);
  }
  void enter(const QString& folder) {
    // Only the first folder is kept, so several moves still lead back to the start.
    if (folder_.isEmpty()) folder_ = QDir::currentPath();
    QDir::setCurrent(folder);
  }

 private:
  struct Saved {
    QByteArray name;
    bool set;
    QByteArray value;
  };
  void save(const char* name) {
    saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
  }
  std::vector<Saved> saved_;
  QString folder_;
};

}  // namespace velmora::guitest
