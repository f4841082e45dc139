#pragma once
// The system's reason for a failed file operation, as the user reads it.
#include <string>

namespace zuzever {

// Japanese for the reasons a user meets when saving or loading (disk full,
// permission, read-only file system, ...); the system's own text otherwise.
std::string SystemReasonText(int error);

}  // namespace zuzever
