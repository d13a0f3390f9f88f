#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support {

// A fresh, empty folder for the running test, named after it and the process, since tests run
// in parallel processes. The caller removes it.
std::filesystem::path makeTestFolder(std::string_view prefix);

}  // namespace testing_support
