#pragma once

#include <filesystem>

namespace vt {

/// The folder of the running program's executable, symbolic links resolved; empty when the
/// platform cannot tell.
std::filesystem::path executableDirectory();

}  // namespace vt
