/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it byte
 * for byte, and removes the whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Testing {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "velkos-XXXXXX";
  // mkdtemp overwrites the six X's in place, so name holds the real path only after this call.
  if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder could be made.");
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(path_ / name, std::ios::binary) << text;
  return path_ / name;
}

}  // namespace Testing
