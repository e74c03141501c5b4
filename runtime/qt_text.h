// Private to the run time: texts on their way to and from Qt.
#pragma once

#include <QString>
#include <string_view>

namespace zam {

inline QString qt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

}  // namespace zam
