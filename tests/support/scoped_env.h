// Environment variables set (or, with an empty value, unset) for one test and restored as they
// were when it ends.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <map>
#include <string>

namespace kx::test {

class Scoped_Env {
 public:
  Scoped_Env() = default;
  Scoped_Env(const Scoped_Env&) = delete;
  Scoped_Env& operator=(const Scoped_Env&) = delete;
  ~Scoped_Env() {
    for (const auto& [name, value] : saved_)
      if (value.isNull())
        qunsetenv(name.c_str());
      else
        qputenv(name.c_str(), value);
  }
  void Set(const char* name, const std::string& value) {
    if (!saved_.count(name)) saved_[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    if (value.empty())
      qunsetenv(name);
    else
      qputenv(name, QByteArray::fromStdString(value));
  }

 private:
  std::map<std::string, QByteArray> saved_;
};

}  // namespace kx::test
